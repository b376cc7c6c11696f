#pragma once

#include "engine/physics/rigid_body.h"
#include "game/weapons/blades/tool_entity.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

// A character, and blades and needles that a finger brings at it from the left.
class StabbingTest : public GameTest {
protected:
    static constexpr int kFinger = 0;
    static constexpr float kChestHeight = -2.9f;

    // In a new game.
    void SpawnVictim(float x = 2.0f) {
        Quit();
        victim = {Play().Spawn("Worker", {x, kChestHeight})};
    }

    Ref<ToolEntity> SpawnTool(std::string_view name) {
        const auto tool = Play().Spawn(name, {victim.Position().x - 4.0f, -3.4f}).Get<ToolEntity>();
        Play().Wait(1.0f);
        return tool;
    }

    // Where it hangs level.
    void PickUp(const ToolEntity& tool) { Play().Down(kFinger, tool.Body->WorldCenterOfMass()); }

    void Aim(const ToolEntity& tool) {
        PickUp(tool);
        Play().Move(kFinger, victim.Position() + Vec2(-3.0f, 0.1f), 0.5f);
        Play().Wait(0.2f);
    }

    void Stab(const ToolEntity& tool) {
        Aim(tool);
        Play().Move(kFinger, victim.Position() + Vec2(0.0f, 0.1f), 0.5f);
        Play().Wait(0.2f);
        Play().Up(kFinger);
        Play().Wait(1.0f);
    }

    // By its rear end, which the victim does not cover. The finger stays down.
    void PullOut(const ToolEntity& tool) {
        const Vec2 handle = tool.Object().TransformPoint({-0.3f, 0.1f});
        Play().Down(kFinger, handle);
        Play().Wait(0.1f);
        Play().Move(kFinger, handle + Vec2(-3.0f, 0.5f), 0.12f);
        Play().Wait(0.3f);
    }

    Figure victim;
};
