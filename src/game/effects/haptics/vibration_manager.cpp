/*
 * Turns requests for a pulse into calls that the device can carry out. OnCreateInstance records
 * once what the device supports, and Vibrate then applies the switch, the rate limit and the
 * device's limits to each request. The self-tests and PlayVibration go through Vibrate as well.
 */
#include "game/effects/haptics/vibration_manager.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "platform/device.h"
#include "platform/host_app.h"
#include "platform/vibrator.h"

namespace Game::Platform {
namespace {

constexpr int kShortestMs = 50;
constexpr int kShortestOnRecentSystemsMs = 100;

struct TestPulse {
    int durationMs;
    int amplitude;
};

constexpr TestPulse kRisingPulses[] = {{100, 128}, {500, 192}, {1000, 255}};
constexpr float kRisingPause = 1.0f;
// The first is as short as the device allows.
constexpr TestPulse kPixel6aPulses[] = {{0, 64}, {300, 128}, {500, 255}};
constexpr float kPixel6aPause = 0.5f;

}  // namespace

void VibrationManager::OnCreateInstance() {
    // Without an activity _hasVibrator stays false, which keeps Vibrate silent.
    if (!platform::App().HasActivity) return;
    _sdkInt = platform::App().ApiLevel;
    const std::string& model = platform::Device().Model;
    _isPixel6a = engine::Contains(model, "Pixel 6a") || engine::Contains(model, "oriole");
    try {
        const platform::VibratorService& vibrator = platform::Vibrator();
        // Stored before amplitude control is queried, so if that query throws, the device still
        // vibrates, only without chosen strengths.
        _hasVibrator = vibrator.HasVibrator();
        _hasAmplitudeControl = _sdkInt >= platform::ApiLevel::kVibrationEffects && vibrator.HasAmplitudeControl();
    } catch (const std::exception&) {
        _hasAmplitudeControl = false;
    }
}

void VibrationManager::OnFrame() {
    if (engine::Input::KeyPressed(engine::Key::Space)) TestVibration();
}

void VibrationManager::Vibrate(int durationMs, int amplitude, bool ignoreCooldown) {
    // With an interval of 0.05, a pulse at 10.00 drops one at 10.03 and lets one at 10.06 through.
    if (!_vibrationsEnabled || (!ignoreCooldown && Time::Real() - _lastTime < _minInterval)) return;
    // Pulses that ignore the cooldown restart it too.
    _lastTime = Time::Real();
    if (!_hasVibrator) return;
    // On a recent system a request for 20 ms at amplitude 0 becomes 100 ms at amplitude 1.
    platform::VibrateAsAble(std::max(durationMs, ShortestDuration()),
                            engine::Clamp(amplitude, 1, platform::VibratorService::kFullAmplitude),
                            _hasAmplitudeControl);
}

int VibrationManager::ShortestDuration() const {
    // Checked first, so this model's own minimum wins over the one for its system version.
    if (_isPixel6a) return _minDurationPixel6a;
    return _sdkInt >= platform::ApiLevel::kLongerVibrations ? kShortestOnRecentSystemsMs : kShortestMs;
}

void VibrationManager::SimulateVibration(std::string_view /*message*/) const {
    if (_simulateInEditor) platform::Vibrator().VibrateDefault();
}

void VibrationManager::TestVibration() {
    LightVibration();
    StartRoutine(RisingTest());
}

void VibrationManager::TestPixel6aSpecific() {
    if (_isPixel6a) {
        StartRoutine(Pixel6aTest());
    } else {
        TestVibration();
    }
}

Routine VibrationManager::RisingTest() {
    for (const TestPulse pulse : kRisingPulses) {
        co_await engine::Seconds(kRisingPause);
        // Ignores the cooldown, so no step of the test can be dropped.
        Vibrate(pulse.durationMs, pulse.amplitude, true);
    }
}

Routine VibrationManager::Pixel6aTest() {
    for (const TestPulse pulse : kPixel6aPulses) {
        // With the default minimum of 500 ms, the pulses of 0 and 300 both last 500.
        Vibrate(pulse.durationMs, pulse.amplitude, false);
        co_await engine::Seconds(kPixel6aPause);
    }
}

void PlayVibration::OnCreate() {
    if (!_vibrationManager) _vibrationManager = engine::Find<VibrationManager>();
}

void PlayVibration::LightVibration() const {
    if (_vibrationManager) _vibrationManager->LightVibration();
}

void PlayVibration::CustomVibration(int durationMs, int amplitude) const {
    if (_vibrationManager) _vibrationManager->Vibrate(durationMs, amplitude, false);
}

}  // namespace Game::Platform
