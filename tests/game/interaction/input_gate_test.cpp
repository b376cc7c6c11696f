/*
 * Feeds raw finger, mouse and wheel input to a scene with one panel and checks what the gate lets
 * through. A press is judged by where it began, the wheel by where the pointer is now. Down, Up
 * and Ended last a single frame, so the tests run frames between feeding and reading.
 */
#include "content/ui/kit.h"
#include "engine/input/input_feed.h"
#include "game/interaction/input/ui_input_gate.h"
#include "support/scene_test.h"

namespace {

namespace Feed = engine::InputFeed;

constexpr Vec2 kOnPanel{800, 450};
constexpr Vec2 kInRoom{100, 100};

class InputGateTest : public SceneTest {
protected:
    void SetUp() override {
        content::kit::AddPanel(content::kit::AddCanvas("Canvas"), "Panel", {});
        engine::CreateObject("Gate").Add<UIInputGate>();
        RunFrames();
    }

    void PressMouseAt(Vec2 pixel) {
        Feed::MouseMove(pixel);
        Feed::MouseButton(0, true);
        RunFrames();
    }
};

TEST_F(InputGateTest, AFingerBelongsToWhereItBegan) {
    Feed::FingerDown(0, kOnPanel);
    Feed::FingerDown(1, kInRoom);
    RunFrames();
    Feed::FingerMove(0, kInRoom);
    Feed::FingerMove(1, kOnPanel);
    RunFrames();
    // Finger 0 began on the panel and stays hidden although it is now in the room, while finger 1
    // is still reported over the panel.
    ASSERT_EQ(UIInputGate::touchCount(), 1);
    EXPECT_EQ(UIInputGate::GetTouch(0).FingerId, 1);

    Feed::FingerUp(1);
    RunFrames();
    EXPECT_EQ(UIInputGate::GetTouch(0).Phase, engine::TouchPhase::Ended);
    RunFrames();
    EXPECT_EQ(UIInputGate::touchCount(), 0);

    // Finger 0 has been down all along and appears once nothing filters it.
    engine::DestroyNow(UIInputGate::Instance()->Object());
    EXPECT_EQ(UIInputGate::touchCount(), 1) << "without a gate the input is raw";
}

TEST_F(InputGateTest, TheMouseOverTheInterfaceIsNotReported) {
    Feed::Wheel(1.0f);
    PressMouseAt(kOnPanel);
    EXPECT_FALSE(UIInputGate::GetMouseButtonDown(0) || UIInputGate::GetMouseButton(0));
    EXPECT_EQ(UIInputGate::GetAxis(kWheelAxis), 0.0f);

    Feed::MouseMove(kInRoom);
    Feed::MouseButton(0, false);
    Feed::Wheel(1.0f);
    RunFrames();
    // The release happens in the room, but its press began on the panel, so neither is reported.
    EXPECT_FALSE(UIInputGate::GetMouseButtonUp(0));
    EXPECT_GT(UIInputGate::GetAxis(kWheelAxis), 0.0f);
}

TEST_F(InputGateTest, LosingFocusReleasesAPressOnce) {
    PressMouseAt(kInRoom);
    EXPECT_TRUE(UIInputGate::GetMouseButtonDown(0));
    app.SetFocused(false);
    RunFrames();
    EXPECT_TRUE(UIInputGate::GetMouseButtonUp(0));
    RunFrames();
    EXPECT_FALSE(UIInputGate::GetMouseButtonUp(0) || UIInputGate::GetMouseButton(0));
    // The button was not released in the feed, so regaining focus with it held counts as a new
    // press.
    app.SetFocused(true);
    RunFrames();
    EXPECT_TRUE(UIInputGate::GetMouseButtonDown(0));
}

}  // namespace
