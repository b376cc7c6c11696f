/*
 * Follows the countdown shown before an ad by writing each event, with the time scale at that
 * moment, into one string, so order and scale are compared together. Each test begins one second
 * into a countdown.
 */
#include "game/services/ads/coffee_breakfast_view.h"
#include "support/scene_test.h"

namespace {

class PreAdOverlayTest : public SceneTest {
protected:
    void SetUp() override {
        overlay.OnCountdownComplete.Add([this] { heard += fmt::format("complete at {}, ", Time::Scale()); });
        overlay.OnDisappear.Add([this] { heard += fmt::format("gone at {}", Time::Scale()); });
        // A scale other than the usual 1 shows whether the overlay restores what it found. A
        // second Appear finds 0, which must not replace the remembered 0.5.
        Time::SetScale(0.5f);
        overlay.Appear();
        RunSeconds(1.0f);
    }

    CoffeeBreakfastView& overlay = engine::CreateObject("Overlay").Add<CoffeeBreakfastView>();
    std::string heard;
};

TEST_F(PreAdOverlayTest, AppearingTwiceCountsDownOnceAndRestoresTheFirstScale) {
    overlay.Appear();
    RunSeconds(3.0f);
    EXPECT_EQ(heard, "complete at 0, gone at 0.5");
}

TEST_F(PreAdOverlayTest, DisappearingEarlyCallsOffTheAd) {
    overlay.Disappear();
    RunSeconds(3.0f);
    EXPECT_EQ(heard, "gone at 0.5");
}

TEST_F(PreAdOverlayTest, AnAdThatFailsToShowDoesNotLeaveTheGameStopped) {
    overlay.OnCountdownComplete.Add([] { throw std::runtime_error("no ad"); });
    // The handler's error is allowed to escape once; the scale must still come back.
    expectedUncaught = 1;
    RunSeconds(1.1f);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

}  // namespace
