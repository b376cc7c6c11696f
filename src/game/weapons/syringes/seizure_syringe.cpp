/*
 * Injection gives every limb of the character a SeizureTwitch, or strengthens the ones already
 * there. Each enabled twitch runs its own loop: it draws a pause, waits, then kicks the limb
 * through its RagdollBalance to random angles around the current one. The strength multiplier
 * feeds both sides, widening the kicks and shortening the pauses.
 */
#include "game/weapons/syringes/seizure_syringe.h"

#include <algorithm>

#include "game/characters/ragdoll/ragdoll_balance.h"

namespace {

constexpr float kStrengthPerDose = 1.2f;

TwitchPattern Sanitized(TwitchPattern pattern) {
    pattern.minInterval = std::max(0.0f, pattern.minInterval);
    // Measured against the minimum that was just clamped, so the order matters: -2 and -1 become 0
    // and 0.
    pattern.maxInterval = std::max(pattern.minInterval, pattern.maxInterval);
    pattern.angleAmplitudeDeg = std::abs(pattern.angleAmplitudeDeg);
    pattern.minBurstPulses = std::max(1, pattern.minBurstPulses);
    pattern.maxBurstPulses = std::max(pattern.minBurstPulses, pattern.maxBurstPulses);
    pattern.perPulseDelay = std::max(0.0f, pattern.perPulseDelay);
    return pattern;
}

bool IsTwitching(Ref<RagdollBalance> limb) {
    const auto twitch = limb->Get<SeizureTwitch>();
    return twitch && twitch->IsEnabled();
}

}  // namespace

void SeizureTwitch::OnCreate() { _balance = Get<RagdollBalance>(); }

void SeizureTwitch::MakeStronger() { _strengthMultiplier *= kStrengthPerDose; }

bool SeizureTwitch::IsAttached() const { return _balance && _balance->LinkOk(); }

float SeizureTwitch::DrawPause() const {
    const float shortest = pattern.minInterval / _strengthMultiplier;
    const float longest = pattern.minInterval + (pattern.maxInterval - pattern.minInterval) / _strengthMultiplier;
    return Random::Range(std::max(0.0f, shortest), std::max(shortest, longest));
}

Routine SeizureTwitch::Loop() {
    while (IsEnabled()) {
        const float pause = DrawPause();
        if (pause > 0.0f) co_await engine::Seconds(pause);
        if (IsAttached()) {
            co_await Burst();
        } else {
            // With a pause of 0 and a detached limb, nothing else here would suspend, and the loop
            // would spin within one frame.
            co_await engine::NextPhysicsStep();
        }
    }
}

Routine SeizureTwitch::Burst() {
    // A copy, so that a change to the public pattern takes effect with the next burst and not
    // within this one.
    const TwitchPattern burst = Sanitized(pattern);
    const float amplitude = burst.angleAmplitudeDeg * _strengthMultiplier;
    const int pulses = Random::Range(burst.minBurstPulses, burst.maxBurstPulses + 1);
    for (int pulse = 0; pulse < pulses && IsAttached(); ++pulse) {
        _balance->DriveToWorldAngle(Object().Angle() + Random::Range(-amplitude, amplitude));
        if (burst.perPulseDelay > 0.0f) {
            co_await engine::Seconds(burst.perPulseDelay);
        } else {
            co_await engine::NextPhysicsStep();
        }
    }
}

void SeizureSyringe::OnInjectStart(Ref<PhysicalEntity2D> target) {
    SyringeEntity2D::OnInjectStart(target);
    const auto limbs = LimbsOf(target);
    // Settled before the loop, which enables twitches: asked again for the second limb, it would
    // already be false.
    const bool isFirstDose = std::ranges::none_of(limbs, IsTwitching);
    for (const auto& limb : limbs) {
        if (isFirstDose) {
            auto& twitch = limb->Object().GetOrAdd<SeizureTwitch>();
            twitch.pattern = Sanitized(pattern);
            twitch.SetEnabled(true);
        } else if (const auto twitch = limb->Get<SeizureTwitch>()) {
            twitch->MakeStronger();
        }
    }
}
