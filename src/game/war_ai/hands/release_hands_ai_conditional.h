#pragma once

#include "game/war_ai/ai_conditional.h"

namespace Game::Core {
class PhysicalEntity2D;
}

// Lets the player pose an arm by dragging the weapon that it holds: the arm stays where it is let go.
class ReleaseHandsAiConditional : public IAiConditional {
public:
    ReleaseHandsAiConditional();

    void Update() override;

private:
    void OnStartMove(Ref<Game::Core::PhysicalEntity2D> entity);
    void OnRelease(Ref<Game::Core::PhysicalEntity2D> entity);
};
