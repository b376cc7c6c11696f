/*
 * Decides at intervals whether a weapon is close enough to frighten the character, and runs sweat,
 * sound and limb twitches while it is. OnFrame passes the verdict of EvaluateFear to SetScary,
 * which starts or stops the effects only when the state changes. The weapon is either the one the
 * player holds or, without requirePlayerGrab, one found among the colliders around the torso.
 * OnEnable gathers the limbs and subscribes to damage, and OnDisable unsubscribes and ends the
 * fear.
 */
#include "game/characters/fear/scary_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/gizmos.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/weapons/blades/tool_entity.h"
#include "game/weapons/guns/bullet_entity_2d.h"
#include "game/weapons/guns/gun_entity_2d.h"

using Game::Core::Health;
using Game::Core::PhysicalEntity2D;

namespace {

constexpr Color kReachGizmoColor{1.0f, 0.2f, 0.2f, 0.35f};

// The blade, tool or gun that the object is part of.
Ref<SceneObject> WeaponOf(const SceneObject& part) {
    // Tools are looked for before guns, so a part that lies under both counts as part of the tool.
    if (const auto tool = part.GetInParent<ToolEntity>()) return tool->Object();
    if (const auto gun = part.GetInParent<GunEntity2D>()) return gun->Object();
    return {};
}

}  // namespace

bool ScaryController::IsPlayerGrabbed(Ref<PhysicalEntity2D> entity) const {
    // With the setting off the answer is true for any entity, even a null one.
    if (!requirePlayerGrab) return true;
    const Ref<PhysicalEntity2D> held = HeldEntity();
    // Tested both ways, so that holding a part matches the whole it belongs to, and holding the
    // whole matches its part.
    return held && entity && (held->Object().IsWithin(entity->Object()) || entity->Object().IsWithin(held->Object()));
}

void ScaryController::OnEnable() {
    _ragdoll = Get<RagdollController>();
    _balances.clear();
    if (_ragdoll) {
        for (const RagdollController::LimbEntry& limb : _ragdoll->limbs) {
            // Several limb entries may share one balance. Listing it once gives each balance the
            // same chance in ApplyPulse.
            if (limb.balance && std::ranges::count(_balances, limb.balance) == 0) _balances.push_back(limb.balance);
        }
    }
    // Inactive children are included, so damage to a part that is switched on later is heard too.
    _healths = GetAllInChildren<Health>(Inactive::Include);
    for (const Ref<Health>& health : _healths) health->OnDamagedWithComponent.Add(this, &ScaryController::OnDamaged);
}

void ScaryController::OnDisable() {
    for (const Ref<Health>& health : _healths) {
        if (health) health->OnDamagedWithComponent.Remove(this);
    }
    SetScary(false);
}

void ScaryController::OnDrawGizmos() {
    if (_isScary) engine::Gizmos::WireCircle(Centre(), std::max(0.0f, checkRadius), kReachGizmoColor);
}

void ScaryController::OnFrame() {
    if (!_entityControls) _entityControls = engine::Find<PhysicalEntityControls>();
    // Tested on each frame, ahead of the interval, so that letting go of the weapon ends the fear
    // at once and not up to checkInterval later.
    if (_fearLocked || (requirePlayerGrab && !IsPlayerHoldingWeapon())) {
        SetScary(false);
        return;
    }
    // Between checks the last state stands: after a check at 10.0 with an interval of 0.25, the
    // next is due at 10.25. An interval of 0 or less checks on each frame.
    if (checkInterval > 0.0f && Time::Now() < _nextCheckTime) return;
    _nextCheckTime = Time::Now() + std::max(0.0f, checkInterval);
    SetScary(EvaluateFear());
}

void ScaryController::OnDamaged(Ref<Health> /*health*/, Ref<SceneObject> instigator) {
    // Damage without an instigator, or from something that is neither a bullet nor part of a tool
    // or gun, leaves the fear as it is.
    if (!instigator || !(WeaponOf(*instigator) || instigator->GetInParent<BulletEntity2D>())) return;
    _fearLocked = true;
    SetScary(false);
}

Ref<PhysicalEntity2D> ScaryController::HeldEntity() const {
    return _entityControls && _entityControls->HasGrab ? _entityControls->entity : nullptr;
}

Ref<SceneObject> ScaryController::HeldWeapon() const {
    const Ref<PhysicalEntity2D> held = HeldEntity();
    return held ? WeaponOf(held->Object()) : nullptr;
}

bool ScaryController::EvaluateFear() {
    const Ref<HumonoidController> humanoid = _ragdoll.As<HumonoidController>();
    // A ragdoll that is not a HumonoidController has no working state to ask for, so
    // onlyWhenWorking does not hold it back.
    if (checkRadius <= 0.0f || (onlyWhenWorking && humanoid && !humanoid->IsWorking())) return false;
    if (!requirePlayerGrab) return IsAnyWeaponInReach();
    const Ref<SceneObject> weapon = HeldWeapon();
    return weapon && !IsOwnWeapon(*weapon) && IsInReach(*weapon);
}

bool ScaryController::IsAnyWeaponInReach() {
    engine::physics::OverlapCircle(Centre(), checkRadius, {.Mask = weaponLayers}, _hits);
    // Only the first hits count, and at least one: with a capacity of 16 and 20 hits, the last
    // four are ignored even if a weapon is among them.
    _hits.resize(std::min<std::size_t>(_hits.size(), std::max(1, overlapCapacity)));
    return std::ranges::any_of(_hits, [this](const Ref<engine::Collider>& hit) {
        return !IsOwnWeapon(hit->Object()) && WeaponOf(hit->Object());
    });
}

bool ScaryController::IsInReach(const SceneObject& weapon) const {
    const Vec2 centre = Centre();
    // Comparing squares spares a root: with a radius of 4, a point 3 across and 2 up gives 13
    // against 16 and is near.
    const auto isNear = [&](Vec2 point) { return engine::LengthSquared(point - centre) <= checkRadius * checkRadius; };
    const auto colliders = weapon.GetAllInChildren<engine::Collider>(Inactive::Include);
    if (colliders.empty()) return isNear(weapon.Position());
    // The nearest point of each collider is measured, so a long weapon can frighten with its tip
    // while its origin is out of reach.
    return std::ranges::any_of(colliders, [&](const auto& collider) { return isNear(collider->ClosestPoint(centre)); });
}

// Falls back step by step from the torso's centre of mass to its collider, its balance and at last
// this object, so there is a centre even without a torso.
Vec2 ScaryController::Centre() const {
    const RagdollController::LimbEntry* torso = _ragdoll ? _ragdoll->GetLimb(bodyLimbName) : nullptr;
    if (!torso) return Position();
    if (torso->rb) return torso->rb->WorldCenterOfMass();
    if (torso->col) return torso->col->Bounds().Center();
    return torso->balance ? torso->balance->Position() : Position();
}

void ScaryController::SetScary(bool isScary) {
    // Checks report the same state again and again. Without this test, each true would start
    // another Twitch.
    if (isScary == _isScary) return;
    _isScary = isScary;
    if (isScary) {
        StartFear();
    } else {
        StopFear();
    }
}

void ScaryController::StartFear() {
    if (sweatParticles) {
        // StopFear may have switched the object off, so it is activated before it plays.
        sweatParticles->Object().SetActive(true);
        if (restartSweatOnStart) sweatParticles->Clear();
        sweatParticles->Play();
    }
    if (fearAudio) {
        // The two bounds are put in order here, so a minimum set above the maximum still works.
        fearAudio->Pitch = Random::Range(std::min(fearPitchMin, fearPitchMax), std::max(fearPitchMin, fearPitchMax));
        if (!fearAudio->IsPlaying()) fearAudio->Play();
    }
    _twitchRoutine = StartRoutine(Twitch());
}

void ScaryController::StopFear() {
    // The source of new pulses is stopped before the turns that are already running.
    _twitchRoutine.Stop();
    for (auto& [balance, pulse] : _activePulses) pulse.Stop();
    _activePulses.clear();
    if (sweatParticles) {
        sweatParticles->Stop();
        if (disableSweatObjectOnStop) sweatParticles->Object().SetActive(false);
    }
    if (fearAudio) fearAudio->Stop();
}

// Runs until StopFear stops it.
Routine ScaryController::Twitch() {
    while (true) {
        // A maximum below the minimum is raised to it, so the pause then equals minInterval.
        const float pause = Random::Range(std::max(0.0f, minInterval), std::max(minInterval, maxInterval));
        if (pause > 0.0f) co_await engine::Seconds(pause);

        // The upper bound of a whole-number range is left out, hence the added 1: settings of 1
        // and 3 give Range(1, 4), which is one to three pulses.
        const int pulses = Random::Range(std::max(1, minBurstPulses), std::max(minBurstPulses, maxBurstPulses) + 1);
        for (int i = 0; i < pulses; ++i) {
            ApplyPulse();
            if (perPulseDelay > 0.0f) {
                co_await engine::Seconds(perPulseDelay);
            } else {
                // Even with no pause and no delay, each pulse has to wait here, or the endless
                // loop would never hand control back.
                co_await engine::NextPhysicsStep();
            }
        }
    }
}

void ScaryController::ApplyPulse() {
    if (angleAmplitudeDeg == 0.0f) return;
    const float amplitude = std::abs(angleAmplitudeDeg);
    const int limbCount = static_cast<int>(_balances.size());
    // Limbs are drawn with repeats, so three draws may move fewer than three. With no limbs the
    // loop does not run, and no index is drawn from an empty list.
    for (int i = 0; i < std::min(limbCount, std::max(1, maxLimbsPerPulse)); ++i) {
        const Ref<RagdollBalance> balance = _balances[Random::Range(0, limbCount)];
        if (!balance || !balance->LinkOk()) continue;
        const float start = balance->rb->Angle();
        // With an amplitude of 45, a limb at 10 degrees gets a target between -35 and 55.
        const float target = start + Random::Range(-amplitude, amplitude);
        // The limb's earlier turn is stopped first, or two routines would drive it towards
        // different angles.
        _activePulses[balance].Stop();
        _activePulses[balance] = StartRoutine(SmoothTurn(balance, start, target));
    }
}

Routine ScaryController::SmoothTurn(Ref<RagdollBalance> balance, float start, float target) {
    for (float elapsed = 0.0f; elapsed < pulseSmoothDuration && balance && balance->LinkOk();) {
        elapsed += engine::kPhysicsStepSeconds;
        balance->DriveToWorldAngle(engine::LerpAngle(start, target, elapsed / pulseSmoothDuration));
        co_await engine::NextPhysicsStep();
    }
    // Sets the exact target after the last step. With a duration of 0 the loop is skipped and this
    // is the whole turn.
    if (balance) balance->DriveToWorldAngle(target);
    _activePulses.erase(balance);
}
