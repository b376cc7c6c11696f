/*
 * Checks how raw input becomes the touches, buttons and keys that a game reads once a frame.
 * Events go in through InputFeed directly, through MouseFingers, which turns a mouse into fingers,
 * or as SDL events through EventPump. Nothing is visible in Input until a frame has run. Changes
 * that would hide one another within a frame are spread over several, so many tests feed a burst
 * and then step through it frame by frame.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/input/event_pump.h"
#include "engine/input/input_feed.h"
#include "engine/render/window.h"
#include "support/scene_test.h"

namespace {

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public SceneTest {
protected:
    // Steps the mouse's fingers before the frame, so that what they feed is seen in that same
    // frame. The phases come in the order of Input::Touches.
    std::vector<TouchPhase> NextPhases() {
        mouse.Step();
        RunFrames();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.Phase);
        return phases;
    }

    // 18 frames, 0.3 seconds, are enough for a wheel gesture to finish moving.
    void Settle() {
        for (int i = 0; i < 18; ++i) NextPhases();
    }

    // Needs two touches, as GetTouch throws for an index beyond the last.
    static Vec2 Spread() { return Input::GetTouch(1).Position - Input::GetTouch(0).Position; }

    MouseFingers mouse;
};

TEST_F(InputTest, ADoubleTapWithinOneFrameLosesNoPhase) {
    // Both taps arrive before any frame. Each needs one frame to begin and one to end, so the
    // second tap waits until the first has ended.
    for (int i = 0; i < 2; ++i) {
        InputFeed::FingerDown(3, {10, 10});
        InputFeed::FingerMove(3, {12, 10});
        InputFeed::FingerMove(3, {15, 11});
        InputFeed::FingerUp(3);
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_THAT(NextPhases(), ElementsAre(Began));
        EXPECT_EQ(Input::GetTouch(0).Position, Vec2(10, 10));
        ASSERT_THAT(NextPhases(), ElementsAre(Ended));
        // The moves are folded into the end: from (10, 10) to (15, 11) is (5, 1).
        EXPECT_EQ(Input::GetTouch(0).Delta, Vec2(5, 1));
    }
    EXPECT_THAT(NextPhases(), ElementsAre());
}

TEST_F(InputTest, StrayEventsAreIgnoredAndHoldNothingUp) {
    InputFeed::FingerUp(9);
    InputFeed::FingerMove(9, {1, 1});
    InputFeed::MouseButton(-1, true);
    InputFeed::FingerDown(0, {});
    // Finger 0 is already down, so this second press is ignored. Queued as a new touch, it would
    // hold up what follows.
    InputFeed::FingerDown(0, {5, 5});
    InputFeed::FingerDown(1, {});
    EXPECT_THAT(NextPhases(), ElementsAre(Began, Began));
    InputFeed::FingerMove(1, {1, 0});
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Moved));
    EXPECT_THROW(Input::GetTouch(2), std::out_of_range);
}

TEST_F(InputTest, EdgesLastOneFrameAndReleaseAllLetsGoOfEverything) {
    InputFeed::KeyChange(KeyNamed("space"), true);
    InputFeed::MouseButton(1, true);
    InputFeed::FingerDown(0, {});
    RunFrames();
    EXPECT_TRUE(Input::KeyPressed(Key::Space) && Input::ButtonPressed("Fire2"));
    EXPECT_FALSE(Input::MouseHeld(2));
    RunFrames();
    EXPECT_TRUE(Input::KeyHeld(Key::Space) && !Input::KeyPressed(Key::Space));

    InputFeed::ReleaseAll();
    // Letting go of everything cancels touches instead of ending them, so an interrupted touch can
    // be told from a finished one.
    EXPECT_THAT(NextPhases(), ElementsAre(Canceled));
    EXPECT_TRUE(Input::MouseReleased(1) && !Input::KeyHeld(Key::Space));
}

TEST_F(InputTest, OnlyTheFirstFingerCountsAsTheMouse) {
    InputFeed::FingerDown(4, {10, 20});
    InputFeed::FingerDown(5, {300, 300});
    RunFrames();
    EXPECT_TRUE(Input::ButtonPressed("Fire1"));
    // The pointer has jumped to the new finger, but a jump isn't reported as movement.
    EXPECT_EQ(Input::Axis("Mouse X"), 0.0f);

    InputFeed::FingerMove(4, {30, 20});
    InputFeed::FingerMove(5, {400, 300});
    RunFrames();
    EXPECT_TRUE(Input::MouseHeld(0) && !Input::MousePressed(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 20));

    InputFeed::FingerUp(4);
    RunFrames();
    EXPECT_TRUE(Input::MouseReleased(0));
    // Finger 5 never lifted, so this press isn't the first finger of a new touch and doesn't
    // become the mouse.
    InputFeed::FingerDown(4, {50, 50});
    RunFrames();
    EXPECT_FALSE(Input::MouseHeld(0)) << "another finger is still down";
}

TEST_F(InputTest, TwoFingersTappingWithinOneFrameAreTwoClicks) {
    for (const int finger : {0, 1}) {
        InputFeed::FingerDown(finger, Vec2(finger, 7));
        InputFeed::FingerUp(finger);
    }
    // The second press is held back until the first release has had its frame. The x of the
    // position tells whose click it is.
    for (const int finger : {0, 1}) {
        RunFrames();
        EXPECT_TRUE(Input::MousePressed(0));
        RunFrames();
        EXPECT_TRUE(Input::MouseReleased(0));
        EXPECT_EQ(Input::MousePosition(), Vec2(finger, 7));
    }
}

TEST_F(InputTest, AQuickDragIsPressedWhereItBegan) {
    InputFeed::MouseMove({10, 10});
    InputFeed::MouseButton(0, true);
    // Comes after the press in the same frame, so it waits for the next one; otherwise the drag
    // would seem to start at x = 90.
    InputFeed::MouseMove({90, 10});
    RunFrames();
    EXPECT_TRUE(Input::MousePressed(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    RunFrames();
    EXPECT_EQ(Input::MousePosition(), Vec2(90, 10));
}

TEST_F(InputTest, TheWheelPinchesAboutThePointerAndAClickCutsItShort) {
    mouse.Move({400, 300});
    // With no button down, this kind of wheel step makes no fingers.
    mouse.Wheel(1, true);
    ASSERT_THAT(NextPhases(), ElementsAre());

    mouse.Wheel(2, false);
    ASSERT_THAT(NextPhases(), ElementsAre(Began, Began));
    const float before = Length(Spread());
    Settle();
    // Each of the two steps widens the spread by 15%, giving 1.3225 in all.
    EXPECT_NEAR(Length(Spread()) / before, 1.15f * 1.15f, 0.01f);
    // The midpoint between the fingers stays at the pointer.
    EXPECT_LT(Distance(Input::GetTouch(0).Position + Spread() / 2.0f, {400, 300}), 0.01f);
    EXPECT_TRUE(Input::GetTouch(0).IsMadeUp && !Input::PrimaryPointerHeld());

    mouse.Press(false);
    // The made-up fingers are cancelled a frame before the real one begins, so the three are never
    // down together.
    EXPECT_THAT(NextPhases(), ElementsAre(Canceled, Canceled));
    EXPECT_THAT(NextPhases(), ElementsAre(Began));
}

TEST_F(InputTest, WithTheButtonDownTheWheelCirclesAndThenLifts) {
    mouse.Press(false);
    NextPhases();
    mouse.Wheel(6, true);
    ASSERT_THAT(NextPhases(), ElementsAre(Stationary, Began));
    // Taken in the frame the second finger appears, before the turn has gone on. Six steps of 15
    // degrees make the 90 below.
    const Vec2 before = Spread();
    Settle();
    EXPECT_NEAR(SignedAngle(before, Spread()), 90.0f, 0.5f);
    Settle();
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary));
}

class EventPumpTest : public SceneTest {
protected:
    // Takes in the events left from opening the window, so they don't turn up in a test's first
    // report.
    EventPumpTest() { pump.Pump(); }

    static SDL_Event Make(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        return event;
    }

    // Pumps with two pixels to each window unit, then runs a frame so that Input shows the result.
    // The report covers this one pump.
    WindowEvents Deliver(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        const WindowEvents report = pump.Pump({2, 2});
        RunFrames();
        return report;
    }

    // Declared before the pump, so the window is already open when the pump is made and used.
    Window window{{.Offscreen = true}};
    EventPump pump;
};

TEST_F(EventPumpTest, AClickIsOneFingerInPixelsUntilTheFocusGoes) {
    SDL_Event click = Make(SDL_MOUSEBUTTONDOWN);
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = click.button.y = 100;
    Deliver({click});
    ASSERT_EQ(Input::TouchCount(), 1);
    // 100 units are 200 pixels, and y is counted from the bottom of a picture 900 pixels high: 900
    // - 200 = 700.
    EXPECT_EQ(Input::GetTouch(0).Position, Vec2(200, 700));
    EXPECT_TRUE(Input::ButtonHeld("Fire1"));

    SDL_Event blur = Make(SDL_WINDOWEVENT);
    blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    const WindowEvents report = Deliver({blur, Make(SDL_QUIT)});
    EXPECT_TRUE(report.Quit && report.Focused == false && !report.Paused);
    EXPECT_EQ(Input::GetTouch(0).Phase, Canceled);
}

TEST_F(EventPumpTest, ATouchAndItsMouseEchoAreOneFinger) {
    SDL_Event touch = Make(SDL_FINGERDOWN);
    touch.tfinger.touchId = 7;
    // This id doesn't fit in 32 bits, where it would be cut to 0. The release below must still
    // find its finger.
    touch.tfinger.fingerId = SDL_FingerID{1} << 40;
    touch.tfinger.x = touch.tfinger.y = 0.25f;
    SDL_Event echo = Make(SDL_MOUSEBUTTONDOWN);
    echo.button.button = SDL_BUTTON_LEFT;
    // SDL marks mouse events that it makes from touches with this id. Counting them would double
    // the finger.
    echo.button.which = SDL_TOUCH_MOUSEID;
    Deliver({touch, echo});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Position, Vec2(400, 675));

    touch.type = SDL_FINGERUP;
    Deliver({touch});
    EXPECT_EQ(Input::GetTouch(0).Phase, Ended);
}

}  // namespace
