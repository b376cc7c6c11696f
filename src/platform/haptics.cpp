/*
 * Turns a haptic type or a timed pattern into single pulses for the vibrator. Every path ends in
 * Pulse, which checks IsEnabled, so a pattern under way falls silent when that is cleared but
 * still runs through its pauses.
 */
#include "platform/haptics.h"

#include "engine/core/state.h"
#include "engine/core/time.h"
#include "platform/vibrator.h"

namespace platform {
namespace {

constexpr float kDefaultCooldown = 0.1f;

// In the order of HapticType.
constexpr HapticPattern::Pulse kPredefined[] = {
    {0, 15, 60},  {0, 60, 160}, {0, 120, 200}, {0, 220, 255}, {0, 20, 80},
    {0, 40, 160}, {0, 80, 255}, {0, 20, 255},  {0, 80, 70},
};

float InSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }

}  // namespace

HapticFeedback& Haptics() { return engine::State<HapticFeedback>(); }

void HapticFeedback::Play(HapticType type) const {
    const auto index = static_cast<std::size_t>(type);
    // A negative number wraps to a huge index, so one comparison covers both ends.
    if (index < std::size(kPredefined)) Pulse(kPredefined[index].Duration, kPredefined[index].Strength);
}

void HapticFeedback::PlayWithCooldown(HapticType type, float cooldown) {
    const float now = engine::Time::Real();
    // A refused call leaves the time alone: at 0.1, calls at 1.00, 1.06 and 1.12 play the first
    // and third.
    if (_lastLimitedTime && now - *_lastLimitedTime < (cooldown > 0.0f ? cooldown : kDefaultCooldown)) return;
    _lastLimitedTime = now;
    Play(type);
}

engine::Routine HapticFeedback::PlayPattern(HapticPattern pattern) const {
    for (const HapticPattern::Pulse& pulse : pattern.Pulses) {
        if (pulse.Delay > 0) co_await engine::RealSeconds(InSeconds(pulse.Delay));
        Pulse(pulse.Duration, pulse.Strength);
        // The next delay counts from this pulse's end.
        co_await engine::RealSeconds(InSeconds(pulse.Duration));
    }
}

// A motor that cannot vary its strength refuses the first form, or ignores the amplitude.
void HapticFeedback::Pulse(int duration, int strength) const {
    if (IsEnabled && strength > 0) VibrateAsAble(duration, strength, true);
}

}  // namespace platform
