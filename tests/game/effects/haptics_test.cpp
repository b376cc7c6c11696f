/*
 * Sends vibrations through the manager and the haptic patterns and compares what reaches a
 * recording motor that is installed for each test. Each record gives a duration and, where the
 * device can be told one, an amplitude. Some tests call the manager directly, while the others
 * start patterns that send their pulses over several frames, so these must let time run before
 * they compare.
 */
#include <gmock/gmock.h>

#include "game/effects/haptics/haptics_example.h"
#include "game/effects/haptics/vibration_manager.h"
#include "platform/device.h"
#include "platform/host_app.h"
#include "support/recording_vibrator.h"
#include "support/scene_test.h"

namespace {

using Game::Platform::VibrationManager;
using testing::ElementsAre;

class HapticsTest : public SceneTest {
protected:
    static VibrationManager& AddManager() { return engine::CreateObject("Vibration").Add<VibrationManager>(); }
    static HapticsExample& AddHaptics() {
        auto& haptics = engine::CreateObject("Haptics").Add<HapticsExample>();
        haptics.CreateExplosionPattern();
        haptics.CreateSmallExplosionPattern();
        haptics.CreateLargeExplosionPattern();
        return haptics;
    }

    RecordingVibrator& motor = RecordingVibrator::Install();
};

TEST_F(HapticsTest, AVibrationTakesTheBestFormThatTheDeviceManages) {
    struct Case {
        const char* expected;
        int apiLevel = 34;
        int amplitude = 128;
        const char* model = "Phone";
        bool controlsAmplitude = true;
        int failures = 0;
    };
    // The 20 ms asked for are raised to 50 by default, to 100 at API level 36 and to 500 on one
    // model. Amplitudes are kept within 1 to 255, so 300 becomes 255 and 0 becomes 1. Each failure
    // moves on to a simpler form: full amplitude, then a bare duration, then nothing.
    const Case cases[] = {
        {.expected = "50 ms at 255", .amplitude = 300},
        {.expected = "50 ms at 1", .amplitude = 0},
        {.expected = "100 ms at 128", .apiLevel = 36},
        {.expected = "500 ms at 128", .model = "oriole"},
        {.expected = "50 ms", .apiLevel = 25},
        {.expected = "50 ms at 255", .controlsAmplitude = false},
        {.expected = "50 ms at 255", .failures = 1},
        {.expected = "50 ms", .failures = 2},
        {.expected = "", .failures = 3},
    };
    for (const Case& c : cases) {
        platform::App().ApiLevel = c.apiLevel;
        platform::Device().Model = c.model;
        motor.ControlsAmplitude = c.controlsAmplitude;
        motor.Failures = c.failures;
        motor.Calls.clear();
        VibrationManager& manager = AddManager();
        manager.Vibrate(20, c.amplitude, true);
        EXPECT_EQ(fmt::format("{}", fmt::join(motor.Calls, ", ")), c.expected);
        engine::DestroyNow(manager.Object());
    }
}

TEST_F(HapticsTest, TheRateLimitDropsAVibrationThatComesTooSoon) {
    VibrationManager& manager = AddManager();
    for (const int duration : {100, 200, 300}) {
        manager.Vibrate(duration, 9, false);
        RunFrames(2);
    }
    // The 200 ms call was dropped two frames after the first, and the 300 ms call passed after
    // four. Without this reset the 400 ms call, again two frames later, would be dropped too.
    manager.ResetCooldown();
    manager.Vibrate(400, 9, false);
    // Follows the last call directly and still gets through, so the limit does not hold it back.
    manager.LightVibration();
    EXPECT_THAT(motor.Calls, ElementsAre("100 ms at 9", "300 ms at 9", "400 ms at 9", "300 ms at 255"));
}

TEST_F(HapticsTest, APatternPausesAfterEachPulseAndKeepsItsCooldown) {
    HapticsExample& haptics = AddHaptics();
    haptics.ExplosionHapticWithCooldown(0.5f);
    RunSeconds(0.3f);
    // Comes 0.3 s into a cooldown of 0.5 s and must not mix pulses of a second pattern into the
    // first.
    haptics.ExplosionHapticWithCooldown(0.5f);
    RunSeconds(0.55f);
    EXPECT_THAT(motor.Calls, ElementsAre("50 ms at 100", "150 ms at 255", "100 ms at 180"));
    RunSeconds(0.2f);
    haptics.ExplosionHapticWithCooldown(0.5f);
    EXPECT_EQ(motor.Calls.size(), 5U);
}

TEST_F(HapticsTest, IntensityPicksThePatternAndTheSwitchSilencesAll) {
    HapticsExample& haptics = AddHaptics();
    // The upper bound includes 0.8 itself, while 0.79 falls to the middle pattern and 0.49 to the
    // lowest.
    for (const float intensity : {0.8f, 0.79f, 0.49f}) haptics.BombExplodedHapticWithIntensity(intensity);
    haptics.GenerateBasicHaptic(-1);
    haptics.ToggleHaptics(false);
    haptics.FailureHaptic();
    // Leaves time for later pulses, so the list also shows that switching off cuts short the
    // patterns already begun.
    RunSeconds(2.0f);
    EXPECT_THAT(motor.Calls, ElementsAre("30 ms at 120", "50 ms at 100", "80 ms at 150"));
}

}  // namespace
