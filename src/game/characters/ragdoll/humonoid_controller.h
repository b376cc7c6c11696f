#pragma once

#include <optional>
#include <utility>

#include "engine/physics/rigid_body.h"
#include "game/characters/ragdoll/ragdoll_controller.h"

namespace Game::Core {
class PhysicalEntity2D;
}

// Keeps a humanoid upright while it is awake and stands on something, and notices its death.
class HumonoidController : public RagdollController {
public:
    // The character dies with this joint.
    Ref<engine::Joint> headJoint;
    // While war mode runs, the limbs detect collisions in this cheaper way.
    bool _optimizePhysicsInWar = true;
    engine::CollisionDetection _warCollisionMode = engine::CollisionDetection::Discrete;
    float _groundCheckInterval = 0.05f;
    // The balances are switched again this often even without a change; 0 for never.
    float _ragdollSyncInterval = 0.1f;
    // False for a moment after a burst of hit particles.
    bool IsCooldownEnded = true;

    // Off while it sleeps, and once it is dead.
    bool IsWorking() const { return _isWorking; }
    bool IsAlive() const { return _isAlive; }
    void TurnOffRagdoll() { _isWorking = false; }
    void TurnOnRagdoll() { _isWorking = _isAlive; }

    // Empty until its second frame.
    const std::vector<Ref<Game::Core::PhysicalEntity2D>>& GetAllEntities() const { return _entities; }

    // Starts the cooldown of the hit particles.
    void Wait() { StartRoutine(Cooldown()); }

    void OnStart() override {
        StartRoutineToItsEnd([this] { return StartUp(); });
    }

private:
    enum class Posture { Standing, Airborne, Limp };

    void OnPhysicsStep() override;

    Routine StartUp();
    Routine Cooldown();
    void SyncWarCollisionMode();
    void SyncBalanceWithGround();
    void GoLimp();
    bool GetIsGrounded();

    bool _isWorking = true;
    bool _isAlive = true;
    bool _isStarted = false;
    std::vector<Ref<Game::Core::PhysicalEntity2D>> _entities;

    // The one that was last applied to the balances.
    std::optional<Posture> _posture;
    float _nextRagdollSyncTime = 0.0f;
    float _nextGroundCheckTime = 0.0f;
    bool _cachedGroundedLocal = false;

    bool _warPhysicsApplied = false;
    std::vector<std::pair<Ref<engine::RigidBody>, engine::CollisionDetection>> _savedCollisionModes;
};
