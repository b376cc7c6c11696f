/*
 * Offers haptic feedback as plain methods that take at most a number or two. The basic types go
 * straight to the platform's haptics service, which also keeps their cooldown, while custom and
 * explosion rhythms are patterns held here and played as routines of this component. The pattern
 * fields are public data, and playing one uses whatever it holds at that moment.
 */
#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/haptics.h"

// The game's haptic feedback: the predefined types, and rhythms for explosions. Cooldowns are in real seconds.
class HapticsExample : public Component {
public:
    platform::HapticPattern CustomHapticPatternA;
    platform::HapticPattern CustomHapticPatternB;
    platform::HapticPattern ExplosionPattern;
    platform::HapticPattern SmallExplosionPattern;
    platform::HapticPattern LargeExplosionPattern;
    platform::HapticPattern BombExplosionPattern;
    // What OpenURL opens, if anything.
    std::string StorePageUrl;

    void SelectionHaptic() { Play(Type::Selection); }
    void SuccessHaptic() { Play(Type::Success); }
    void WarningHaptic() { Play(Type::Warning); }
    void FailureHaptic() { Play(Type::Failure); }
    void LightImpactHaptic() { Play(Type::LightImpact); }
    void MediumImpactHaptic() { Play(Type::MediumImpact); }
    void HeavyImpactHaptic() { Play(Type::HeavyImpact); }
    void RigidImpactHaptic() { Play(Type::RigidImpact); }
    void SoftImpactHaptic() { Play(Type::SoftImpact); }
    // The number is the enumerator's own value, so reordering platform::HapticType changes what an
    // existing caller's number plays.
    void GenerateBasicHaptic(int type) { Play(static_cast<Type>(type)); }

    // These share one cooldown.
    void SelectionHapticWithCooldown(float cooldown) { Play(Type::Selection, cooldown); }
    void SuccessHapticWithCooldown(float cooldown) { Play(Type::Success, cooldown); }
    void WarningHapticWithCooldown(float cooldown) { Play(Type::Warning, cooldown); }
    void FailureHapticWithCooldown(float cooldown) { Play(Type::Failure, cooldown); }
    void LightImpactHapticWithCooldown(float cooldown) { Play(Type::LightImpact, cooldown); }
    void MediumImpactHapticWithCooldown(float cooldown) { Play(Type::MediumImpact, cooldown); }
    void HeavyImpactHapticWithCooldown(float cooldown) { Play(Type::HeavyImpact, cooldown); }
    void RigidImpactHapticWithCooldown(float cooldown) { Play(Type::RigidImpact, cooldown); }
    void SoftImpactHapticWithCooldown(float cooldown) { Play(Type::SoftImpact, cooldown); }
    void GenerateBasicHapticWithCoolDown(int type, float cooldown) { Play(static_cast<Type>(type), cooldown); }

    // Passing a pattern instead of a Type picks the overload that starts a routine. It takes no
    // cooldown, so repeated calls each start another one.
    void GenerateCustomHapticA() { Play(CustomHapticPatternA); }
    void GenerateCustomHapticB() { Play(CustomHapticPatternB); }
    void ExplosionHaptic() { Play(ExplosionPattern); }
    void SmallExplosionHaptic() { Play(SmallExplosionPattern); }
    void LargeExplosionHaptic() { Play(LargeExplosionPattern); }
    void BombExplodedHaptic() { Play(BombExplosionPattern); }
    void ExplosionHapticWithCooldown(float cooldown);
    // From 0 to 1.
    void BombExplodedHapticWithIntensity(float intensity);
    // A warning, the explosion, and an aftershock.
    void ExplosionSequenceHaptic() { StartRoutine(ExplosionSequence()); }

    // These fill the patterns with their standard rhythms.
    void CreateExplosionPattern();
    void CreateSmallExplosionPattern();
    void CreateLargeExplosionPattern();
    void CreateBombExplosionPattern();

    // The flag lives in the platform service, not in this component, so it reaches further than
    // the methods here.
    void ToggleHaptics(bool enabled) { platform::Haptics().IsEnabled = enabled; }
    void OpenURL() const;

private:
    using Type = platform::HapticType;

    static void Play(Type type) { platform::Haptics().Play(type); }
    // The service does the timing, so nothing is recorded here, unlike for explosions.
    static void Play(Type type, float cooldown) { platform::Haptics().PlayWithCooldown(type, cooldown); }
    // Not static like the other two, because the routine is started on this component.
    void Play(const platform::HapticPattern& pattern) { StartRoutine(platform::Haptics().PlayPattern(pattern)); }
    Routine ExplosionSequence();

    // Far in the past: with the clock at 0, 999 seconds already seem to have gone by, so an
    // ordinary cooldown does not hold back the first explosion.
    float _lastExplosionTime = -999.0f;
};
