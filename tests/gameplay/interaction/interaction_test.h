#pragma once

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/interaction/items/item_controller.h"
#include "support/game/game_test.h"

inline auto IsNear(Vec2 expected, float tolerance) {
    return testing::ResultOf([expected](Vec2 actual) { return engine::Distance(actual, expected); },
                             testing::Le(tolerance));
}

// The real game, with the few things that most stories about touch look at.
class InteractionTest : public GameTest {
protected:
    // Where a box's middle is when it rests on the floor.
    static constexpr float kOnFloor = -3.5f;

    void SetUp() override { Play(); }

    // Has come to rest, and may have its panel opened.
    Ref<SceneObject> Settled(std::string_view item, float x = 0.0f) {
        const Ref<SceneObject> spawned = Play().Spawn(item, {x, kOnFloor + 0.2f});
        Play().Wait(0.6f);
        return spawned;
    }

    // With finger 0, by its middle.
    void Lift(const SceneObject& item, Vec2 to) {
        Play().Down(0, item.Position());
        Play().Move(0, to, 0.3f);
        Play().Wait(0.4f);
    }

    static PhysicalEntityControls& Controls() { return *engine::Find<PhysicalEntityControls>(); }
    static engine::Camera& Camera() { return *engine::Camera::Main(); }
    static int ItemCount() { return static_cast<int>(ItemController::Instance()->Views().size()); }
};
