#pragma once

#include "game/prelude.h"

namespace Game::Core {
class PhysicalEntity2D;
}

enum class ToolModeType { Activate, Freeze, Move, Delete };

// A tool mode: what a touch in the room does.
class IGrabbed : public engine::Tracked {
public:
    // The entity is missing when the touched collider belongs to none.
    virtual void Grab(Ref<Game::Core::PhysicalEntity2D> entity2D) = 0;
    // Once a frame, while the tool is the current one.
    virtual void Update() {}
    virtual void Release(Ref<Game::Core::PhysicalEntity2D> /*entity*/) {}
    // Instead of Release, when the held entity has been destroyed.
    virtual void Lose() {}
};
