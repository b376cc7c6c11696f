#pragma once

#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace platform {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// A rhythm, written for both kinds of phone. Each delay is a pause after the element before, in milliseconds.
struct HapticPattern {
    struct Pulse {
        int Delay = 0;
        int Duration = 0;
        // From 0 to 255.
        int Strength = 0;
    };
    struct Feedback {
        int Delay = 0;
        HapticType Type = HapticType::Selection;
    };

    // For a motor that is driven by time and strength.
    std::vector<Pulse> Pulses;
    // For one that only knows the predefined types.
    std::vector<Feedback> Feedbacks;
};

// Touch feedback by meaning, played on the Vibrator.
class HapticFeedback {
public:
    bool IsEnabled = true;

    // A number that is no type plays nothing.
    void Play(HapticType type) const;
    // Not within `cooldown` real seconds of the last one played this way; 0 or less stands for a tenth of a second.
    void PlayWithCooldown(HapticType type, float cooldown);
    // Ends with the last pulse.
    engine::Routine PlayPattern(HapticPattern pattern) const;

private:
    void Pulse(int duration, int strength) const;

    std::optional<float> _lastLimitedTime;
};

HapticFeedback& Haptics();

}  // namespace platform
