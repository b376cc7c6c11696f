/*
 * Offers several ways to set off explosion haptics: limited by a cooldown, chosen by intensity, or
 * as a timed sequence. The Create methods fill the pattern members, and the sequence plays
 * ExplosionPattern as it stands at that moment, so that one has to be filled beforehand.
 */
#include "game/effects/haptics/haptics_example.h"

#include "platform/device.h"

namespace {

using enum platform::HapticType;

constexpr float kLargeIntensity = 0.8f;
constexpr float kMiddleIntensity = 0.5f;
constexpr float kWarningSeconds = 0.1f;
constexpr float kAftershockSeconds = 0.2f;

}  // namespace

void HapticsExample::ExplosionHapticWithCooldown(float cooldown) {
    // Measured in real time. A refused call doesn't restart the wait: with a cooldown of 2, after
    // one that plays at 10 seconds, a call at 11 is dropped and one at 12.5 plays.
    if (Time::Real() - _lastExplosionTime < cooldown) return;
    _lastExplosionTime = Time::Real();
    ExplosionHaptic();
}

void HapticsExample::BombExplodedHapticWithIntensity(float intensity) {
    // The limits belong to the stronger effect: 0.8 is large, 0.79 and 0.5 are middle, and
    // anything lower, negative values included, is small.
    if (intensity >= kLargeIntensity) {
        LargeExplosionHaptic();
    } else if (intensity >= kMiddleIntensity) {
        ExplosionHaptic();
    } else {
        SmallExplosionHaptic();
    }
}

Routine HapticsExample::ExplosionSequence() {
    WarningHaptic();
    co_await engine::Seconds(kWarningSeconds);
    Routine explosion = platform::Haptics().PlayPattern(ExplosionPattern);
    // Waits for the pattern to finish, so the pause before the last impact counts from its end.
    co_await explosion;
    co_await engine::Seconds(kAftershockSeconds);
    MediumImpactHaptic();
}

void HapticsExample::CreateExplosionPattern() {
    // Replaces the whole pattern, so a repeated call doesn't lengthen it. Both lists run through
    // the same first numbers, 0 to 300 in steps of 100; a change to one needs the same in the
    // other to keep them paired.
    ExplosionPattern = {{{0, 50, 100}, {100, 150, 255}, {200, 100, 180}, {300, 50, 80}},
                        {{0, Warning}, {100, HeavyImpact}, {200, MediumImpact}, {300, LightImpact}}};
    Log::Info("Explosion Pattern created with 4 elements!");
}

void HapticsExample::CreateSmallExplosionPattern() {
    SmallExplosionPattern = {{{0, 80, 150}, {100, 60, 100}, {200, 40, 60}},
                             {{0, MediumImpact}, {100, LightImpact}, {200, SoftImpact}}};
    Log::Info("Small Explosion Pattern created with 3 elements!");
}

void HapticsExample::CreateLargeExplosionPattern() {
    LargeExplosionPattern = {
        {{0, 30, 120}, {50, 80, 200}, {150, 200, 255}, {300, 120, 180}, {450, 60, 100}},
        {{0, Warning}, {50, RigidImpact}, {150, HeavyImpact}, {300, MediumImpact}, {450, LightImpact}}};
    Log::Info("Large Explosion Pattern created with 5 elements!");
}

void HapticsExample::CreateBombExplosionPattern() {
    // Here the paired first numbers are 80 apart.
    BombExplosionPattern = {{{0, 40, 150}, {80, 100, 255}, {160, 180, 255}, {240, 80, 120}},
                            {{0, Warning}, {80, RigidImpact}, {160, HeavyImpact}, {240, MediumImpact}}};
    Log::Info("Bomb Explosion Pattern created with 4 elements!");
}

void HapticsExample::OpenURL() const {
    if (!StorePageUrl.empty()) platform::Device().OpenLink(StorePageUrl);
}
