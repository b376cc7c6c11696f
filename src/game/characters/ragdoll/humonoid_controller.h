#pragma once

#include "game/characters/ragdoll/ragdoll_controller.h"

namespace Game::Core {
class PhysicalEntity2D;
}

// Keeps a humanoid upright while it is awake and stands on something, and notices its death.
class HumonoidController : public RagdollController {
public:
    // Off while it sleeps, and once it is dead.
    bool IsWorking() const { return _isWorking; }
    bool IsAlive() const { return _isAlive; }
    void TurnOffRagdoll() { _isWorking = false; }
    void TurnOnRagdoll() { _isWorking = _isWorking || _isAlive; }

    // Empty until its second frame.
    const std::vector<Ref<Game::Core::PhysicalEntity2D>>& GetAllEntities() const { return _entities; }

private:
    bool _isWorking = true;
    bool _isAlive = true;
    std::vector<Ref<Game::Core::PhysicalEntity2D>> _entities;
};
