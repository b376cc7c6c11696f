#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/prelude.h"

class PhysicalEntityControls;
class RagdollBalance;
class RagdollController;

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Game::Core {
class Health;
class PhysicalEntity2D;
}  // namespace Game::Core

// Makes a character sweat, cry out and twitch while a weapon is held near it. Once a weapon has hurt it, it fears no
// more.
class ScaryController : public Component {
public:
    // The reach around the torso; 0 turns the fear off.
    float checkRadius = 4.0f;
    float checkInterval = 0.25f;
    std::string bodyLimbName = "Body";
    bool onlyWhenWorking = true;
    bool ignoreSelfWeapons = true;
    // When off, any weapon on these layers frightens, among that many colliders in reach.
    bool requirePlayerGrab = true;
    engine::LayerMask weaponLayers = engine::LayerMask::All();
    int overlapCapacity = 16;

    Ref<engine::ParticleSystem> sweatParticles;
    bool restartSweatOnStart = true;
    bool disableSweatObjectOnStop = false;
    Ref<engine::AudioSource> fearAudio;
    float fearPitchMin = 0.8f;
    float fearPitchMax = 1.2f;

    // Twitching comes in bursts of pulses, each of which turns a few limbs. The interval lies between bursts.
    float minInterval = 0.25f;
    float maxInterval = 0.75f;
    float angleAmplitudeDeg = 45.0f;
    int minBurstPulses = 1;
    int maxBurstPulses = 3;
    float perPulseDelay = 0.03f;
    int maxLimbsPerPulse = 3;
    float pulseSmoothDuration = 0.08f;

    bool IsScary() const { return _isScary; }
    bool IsPlayerGrabbed(Ref<Game::Core::PhysicalEntity2D> entity) const;
    bool IsPlayerHoldingWeapon() const { return HeldWeapon(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDrawGizmos() override;

private:
    void OnFrame() override;

    void OnDamaged(Ref<Game::Core::Health> health, Ref<SceneObject> instigator);

    Ref<Game::Core::PhysicalEntity2D> HeldEntity() const;
    Ref<SceneObject> HeldWeapon() const;
    bool EvaluateFear();
    bool IsAnyWeaponInReach();
    bool IsInReach(const SceneObject& weapon) const;
    bool IsOwnWeapon(const SceneObject& weapon) const { return ignoreSelfWeapons && weapon.IsWithin(Object()); }
    Vec2 Centre() const;

    void SetScary(bool isScary);
    void StartFear();
    void StopFear();
    Routine Twitch();
    void ApplyPulse();
    Routine SmoothTurn(Ref<RagdollBalance> balance, float start, float target);

    Ref<RagdollController> _ragdoll;
    Ref<PhysicalEntityControls> _entityControls;
    std::vector<Ref<RagdollBalance>> _balances;
    std::vector<Ref<Game::Core::Health>> _healths;
    std::vector<Ref<engine::Collider>> _hits;

    engine::RoutineHandle _twitchRoutine;
    std::map<Ref<RagdollBalance>, engine::RoutineHandle> _activePulses;
    float _nextCheckTime = 0.0f;
    bool _isScary = false;
    bool _fearLocked = false;
};
