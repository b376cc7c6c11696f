#pragma once

#include "game/shell/scene_singleton.h"

namespace Game::Platform {

// Drives the vibrator directly, with a rate limit and the shortest pulses that each device can be felt at. A device
// without one, or whose calls fail, just stays still. The Space key runs a self-test.
class VibrationManager : public SceneSingleton<VibrationManager> {
public:
    bool _vibrationsEnabled = true;
    // In real seconds.
    float _minInterval = 0.05f;
    int _lightDurationMs = 300;
    int _lightAmplitude = 255;
    int _minDurationPixel6a = 500;
    bool _simulateInEditor = true;

    // Empty in a scene without one.
    static Ref<VibrationManager> Instance() { return RecordedInstance(); }

    void Vibrate(int durationMs, int amplitude, bool ignoreCooldown);
    void LightVibration() { Vibrate(_lightDurationMs, _lightAmplitude, !_isPixel6a); }
    void ResetCooldown() { _lastTime = kLongAgo; }
    void SimulateVibration(std::string_view message) const;

    void TestVibration();
    void TestLightVibration() { LightVibration(); }
    void TestPixel6aSpecific();

private:
    static constexpr float kLongAgo = -999.0f;

    void OnCreateInstance() override;
    void OnFrame() override;

    int ShortestDuration() const;
    Routine RisingTest();
    Routine Pixel6aTest();

    float _lastTime = kLongAgo;
    int _sdkInt = -1;
    bool _hasVibrator = false;
    bool _hasAmplitudeControl = false;
    bool _isPixel6a = false;
};

// Offers the manager to the events of interface objects and animations.
class PlayVibration : public Component {
public:
    // Found in the scene, unless set.
    Ref<VibrationManager> _vibrationManager;

    void LightVibration() const;
    void CustomVibration(int durationMs, int amplitude) const;

    void OnCreate() override;
};

}  // namespace Game::Platform
