#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The motor of a phone. Times are in milliseconds, and any call may throw. This base has none, like a desktop.
class VibratorService {
public:
    static constexpr int kFullAmplitude = 255;

    virtual ~VibratorService() = default;

    virtual bool HasVibrator() const { return false; }
    // These two exist from ApiLevel::kVibrationEffects on. An amplitude runs from 1.
    virtual bool HasAmplitudeControl() const { return false; }
    virtual void VibrateOneShot(std::int64_t /*duration*/, int /*amplitude*/) {}

    virtual void Vibrate(std::int64_t /*duration*/) {}
    // Pauses and pulses in turn, over again from the index `repeat`; -1 for once.
    virtual void VibratePattern(const std::vector<std::int64_t>& /*pattern*/, int /*repeat*/) {}
    // The system's standard buzz.
    virtual void VibrateDefault() {}
};

VibratorService& Vibrator();

// Vibrates in the best form that works: at that amplitude, at the full one, or plainly. Errors end here.
void VibrateAsAble(std::int64_t duration, int amplitude, bool hasAmplitudeControl);

}  // namespace platform
