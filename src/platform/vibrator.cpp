/*
 * Tries the forms of vibration from the finest to the plainest and stops at the first that does
 * not throw.
 */
#include "platform/vibrator.h"

#include <exception>

#include "platform/host_app.h"
#include "platform/service.h"

namespace platform {
namespace {

template <typename Call>
bool Works(Call call) {
    try {
        call();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

VibratorService& Vibrator() { return *Service<VibratorService>(); }

void VibrateAsAble(std::int64_t duration, int amplitude, bool hasAmplitudeControl) {
    VibratorService& vibrator = Vibrator();
    if (App().ApiLevel >= ApiLevel::kVibrationEffects) {
        // Returning on success keeps the motor from being started twice.
        if (hasAmplitudeControl && Works([&] { vibrator.VibrateOneShot(duration, amplitude); })) return;
        if (Works([&] { vibrator.VibrateOneShot(duration, VibratorService::kFullAmplitude); })) return;
    }
    // The result is dropped, as no plainer form is left to try.
    Works([&] { vibrator.Vibrate(duration); });
}

}  // namespace platform
