/*
 * Switches the limb balances in each physics step: on while the character is grounded, off in the
 * air, and off when it sleeps or dies. A step first matches the collision mode to the war, then
 * waits for StartUp, and then either follows the ground or goes limp. The last applied posture is
 * remembered, so most of the switching happens on a change. A lost head joint clears both state
 * flags, after which TurnOnRagdoll can no longer wake the character.
 */
#include "game/characters/ragdoll/humonoid_controller.h"

#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/war_ai/ai_controller.h"

namespace {

constexpr float kHitParticleCooldown = 0.1f;

// The hands belong to whatever they hold or swing.
bool IsHand(const RagdollController::LimbEntry& limb) { return engine::Contains(limb.name, "Hand"); }

bool IsWarRunning() {
    const Ref<AiController> ai = AiController::TryInstance();
    return ai && ai->IsStartWar();
}

}  // namespace

void HumonoidController::OnPhysicsStep() {
    SyncWarCollisionMode();
    if (!_isStarted) {
        SetRagdollActive(true);
        _posture = Posture::Standing;
        return;
    }
    // The joint is looked at only while the character works, so one that loses it asleep is found
    // dead in the first step after waking.
    if (_isWorking && !headJoint) {
        _isWorking = false;
        _isAlive = false;
    }
    if (_isWorking) {
        SyncBalanceWithGround();
    } else {
        GoLimp();
    }
}

Routine HumonoidController::StartUp() {
    co_await engine::NextFrame();
    _entities = GetAllInChildren<Game::Core::PhysicalEntity2D>(Inactive::Include);
    co_await engine::NextFrame();
    _isStarted = true;
}

Routine HumonoidController::Cooldown() {
    IsCooldownEnded = false;
    // The guard runs whenever the routine's scope ends, so a routine cut short during the wait
    // does not leave the flag false.
    const engine::ScopeExit ended(*this, [this] { IsCooldownEnded = true; });
    co_await engine::Seconds(kHitParticleCooldown);
}

void HumonoidController::SyncWarCollisionMode() {
    const bool isWanted = _optimizePhysicsInWar && IsWarRunning();
    // Without this check a second pass in war would save the war mode itself as the mode to
    // restore.
    if (isWanted == _warPhysicsApplied) return;
    _warPhysicsApplied = isWanted;

    if (isWanted) {
        for (const LimbEntry& limb : limbs) {
            if (!limb.rb) continue;
            _savedCollisionModes.emplace_back(limb.rb, limb.rb->CollisionDetection());
            limb.rb->SetCollisionDetection(_warCollisionMode);
        }
        return;
    }
    for (const auto& [body, mode] : _savedCollisionModes) {
        // A body may have been destroyed since its mode was saved.
        if (body) body->SetCollisionDetection(mode);
    }
    _savedCollisionModes.clear();
}

void HumonoidController::SyncBalanceWithGround() {
    const bool isGrounded = GetIsGrounded();
    const Posture posture = isGrounded ? Posture::Standing : Posture::Airborne;
    const bool isDue = _ragdollSyncInterval > 0.0f && Time::Now() >= _nextRagdollSyncTime;
    if (posture == _posture && !isDue) return;

    // The filter also gets past the early return for an unchanged state, so the periodic repeat
    // reaches the limbs. A call made while the player holds the character switches nothing, and
    // that repeat catches up after the release.
    SetRagdollActive(isGrounded, IsHand);
    _posture = posture;
    _nextRagdollSyncTime = Time::Now() + std::max(0.0f, _ragdollSyncInterval);
}

void HumonoidController::GoLimp() {
    // Nothing is switched while the player holds it, so that has to wait for the release.
    if (_posture == Posture::Limp || IsInHand) return;
    // The filter forces the switch: in the air the ragdoll counts as off already, while its hands are still driven.
    SetRagdollActive(false, [](const LimbEntry&) { return false; });
    _posture = Posture::Limp;
}

bool HumonoidController::GetIsGrounded() {
    if (_groundCheckInterval <= 0.0f || Time::Now() >= _nextGroundCheckTime) {
        _cachedGroundedLocal = AnyLimbTouchingGround();
        _nextGroundCheckTime = Time::Now() + _groundCheckInterval;
    }
    return _cachedGroundedLocal;
}
