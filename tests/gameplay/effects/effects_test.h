/*
 * Gives the effect tests a common fixture of static helpers that inspect live components and of
 * gestures that drive the running game through Play(). The gestures let game time pass, so
 * whatever a test reads after them is the state some frames later.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/text.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/blood/blood_decal.h"
#include "game/effects/masks/sprite_mask_controller.h"
#include "support/game/entity_checks.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

class EffectsTest : public GameTest {
protected:
    static constexpr int kRoomId = -1;

    static std::optional<int> IdOf(const SceneObject& object) {
        return SpriteMaskController::StencilIdOf(object.Get<engine::SpriteRenderer>());
    }

    template <typename T>
    static int Count() {
        return static_cast<int>(engine::FindAll<T>().size());
    }

    // Those whose name holds the text.
    template <typename T>
    static int CountNamed(std::string_view part) {
        return static_cast<int>(std::ranges::count_if(
            engine::FindAll<T>(), [part](const Ref<T>& found) { return engine::Contains(found->Name(), part); }));
    }

    Figure Stand(float x) {
        const Figure figure{Play().Spawn("Worker", {x, -3.0f})};
        Play().Wait(0.5f);
        return figure;
    }

    // Lifts what is at the point with a finger, and drives it into the floor.
    void Slam(Vec2 point, float seconds) {
        Play().Down(0, point);
        Play().Move(0, {point.x, 0.5f}, 0.5f);
        Play().Wait(0.5f);
        // Only the way down takes the caller's time. The finger falls from 0.5 to -4.5, so 0.1
        // seconds for those 5 units makes about 50 units a second.
        Play().Move(0, {point.x, -4.5f}, seconds);
        Play().Frames(4);
        Play().Up(0);
    }
};
