/*
 * Feeds fingers, mouse and wheel into a canvas and checks which object is hit and which events,
 * clicks and values follow. A press goes to the topmost graphic that can be reached; while it is
 * held, a drag may take the finger over from it, and then no click comes. Down, Move and Up act on
 * finger 0 unless another is named.
 */
#include "support/interface_test.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Notes its events, and hands drags on to its parents.
struct Recorder : Component, PressHandler, DragHandler {
    std::string Events;

    void OnPointerDown(Pointer&) override { Events += "down "; }
    void OnPointerUp(Pointer&) override { Events += "up "; }
    void OnPointerClick(Pointer&) override { Events += "click "; }
    // Without the threshold the slightest movement already counts as a drag for this object.
    void OnDragPossible(Pointer& pointer) override { pointer.UsesDragThreshold = false; }
    void OnDragBegin(Pointer& pointer) override { Pass("begin ", &DragHandler::OnDragBegin, pointer); }
    void OnDrag(Pointer& pointer) override { Pass("drag ", &DragHandler::OnDrag, pointer); }
    void OnDragEnd(Pointer& pointer) override { Pass("end ", &DragHandler::OnDragEnd, pointer); }
    void OnDragCancel(Pointer&) override { Events += "cancel "; }

    // Notes the event here first and then passes the same handler call up, so a scroll view
    // further up can still follow the drag.
    void Pass(const char* name, void (DragHandler::*event)(Pointer&), Pointer& pointer) {
        Events += name;
        ForwardToParents(Object(), event, pointer);
    }
};

class PointerTest : public InterfaceTest {
protected:
    // All buttons of a test add to the same count.
    Button& AddButton(SceneObject& parent, Vec2 corner = {}) {
        auto& button = AddTile(parent, corner).Add<Button>();
        button.Clicked.Add([this] { ++clicks; });
        return button;
    }

    // 200 high, over 1000 of content, scrolled to the top.
    ScrollView& AddScrollView() {
        SceneObject& viewport = AddTile(canvas, {}, {200, 200});
        viewport.Add<Clip>();
        auto& view = viewport.Add<ScrollView>();
        view.Viewport = BoxOf(viewport);
        view.Content = BoxOf(AddTile(viewport)).Place(kTopLeft, {}, {200, 1000});
        return view;
    }

    int clicks = 0;
};

TEST_F(PointerTest, TheTopmostReachableGraphicIsHit) {
    SceneObject& back = AddTile(canvas);
    SceneObject& front = AddTile(canvas, {50, 0});
    SceneObject& child = AddTile(front, {50, 0});
    EXPECT_EQ(HitTest({75, 50}), &front);
    EXPECT_EQ(HitTest({175, 50}), &child);
    front.Add<Clip>();
    // The child sticks out of front by 50, and the clip makes that part unreachable.
    EXPECT_FALSE(HitTest({175, 50}));

    front.SetLocalScale(0.0f);
    EXPECT_EQ(HitTest({75, 50}), &back);
    front.SetLocalScale(1.0f);
    front.Add<CanvasGroup>().BlocksPointers = false;
    EXPECT_EQ(HitTest({75, 50}), &back);

    auto& later = CreateObject("Later").Add<Canvas>();
    SceneObject& cover = AddTile(later.Object());
    EXPECT_EQ(HitTest({75, 50}), &cover);
    later.SortingOrder = -1;
    // The later canvas is now beneath, and front still lets pointers through, so back is hit.
    EXPECT_EQ(HitTest({75, 50}), &back);
}

TEST_F(PointerTest, OnlyALiftOverAnInteractableButtonClicks) {
    AddButton(canvas);
    Down({50, 50});
    Move({300, 50});
    Up();
    Down({50, 50});
    InputFeed::FingerCancel(0);
    InputFeed::FingerDown(1, {50, 50}, true);
    RunFrames();
    Up(1);
    auto& group = canvas.Add<CanvasGroup>();
    group.Interactable = false;
    Down({50, 50});
    Up();
    EXPECT_EQ(clicks, 0);

    group.Interactable = true;
    // A finger already down beside the button must not keep the other one from clicking.
    Down({500, 500}, 1);
    Down({50, 50});
    EXPECT_TRUE(IsFingerOverInterface(0) && !IsFingerOverInterface(1));
    Up();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonThatGoesWhileHeldIsReleasedAndNotClicked) {
    int releases = 0;
    for (const bool isDestroyed : {false, true}) {
        Button& button = AddButton(canvas);
        button.Released.Add([&] { ++releases; });
        // The button goes while its own press is being handled. Its release must still be raised,
        // once in each round.
        button.Pressed.Add([&] { isDestroyed ? DestroyNow(button.Object()) : button.Object().SetActive(false); });
        Down({50, 50});
        EXPECT_TRUE(IsFingerOverInterface(0));
        Move({60, 50});
        Up();
    }
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AShakyTapClicksButARealDragScrollsInstead) {
    ScrollView& view = AddScrollView();
    auto& item = AddTile(view.Content->Object(), {0, 800}).Add<Recorder>();
    Down({50, 50});
    Move({52, 50});
    Up();
    // Two pixels start the item's drag but do not make the scroll view take over, so the click
    // still comes.
    EXPECT_EQ(std::exchange(item.Events, {}), "down begin drag up click end ");

    Down({50, 50});
    // At 80 pixels the scroll view takes over: the item gets its release at once and no click, and
    // the content follows the finger one to one.
    Move({50, 130});
    EXPECT_FLOAT_EQ(view.Content->AnchoredPosition.y, 80.0f);
    InputFeed::FingerCancel(0);
    RunFrames();
    EXPECT_EQ(item.Events, "down begin drag up cancel ");
}

TEST_F(PointerTest, AScrollViewTakesTheFingerGlidesOnAndSpringsBack) {
    ScrollView& view = AddScrollView();
    const Button& button = AddButton(view.Content->Object(), {0, 800});
    Down({50, 10});
    for (const float y : {30, 50, 70}) Move({50, y});
    EXPECT_FALSE(button.IsHeld());
    Up();
    RunSeconds(3.0f);
    // The finger moved the content by just 60, so the rest comes from gliding on after the lift.
    EXPECT_GT(view.Content->AnchoredPosition.y, 150.0f);
    EXPECT_EQ(clicks, 0);

    view.ScrollToStart();
    Down({50, 190});
    Move({50, 10});
    // Position 1 is the start, so a larger value means the content is pulled past its edge.
    EXPECT_GT(view.ScrollPosition(), 1.01f);
    Up();
    RunSeconds(2.0f);
    EXPECT_NEAR(view.ScrollPosition(), 1.0f, 0.01f);
}

TEST_F(PointerTest, WheelScrollbarAndContentStayInStep) {
    ScrollView& view = AddScrollView();
    view.Scrollbar = AddTile(canvas, {200, 0}, {20, 200}).Add<Scrollbar>();
    InputFeed::MouseMove({50, 50});
    InputFeed::Wheel(-100);
    RunFrames();
    EXPECT_NEAR(view.Scrollbar->Value(), 0.0f, 1e-4f);

    // The handle is 200 / 1000 of the bar, so 40 high, and lies at the bottom. Moving it 80 of its
    // 160 free pixels scrolls half of the 800 that overflow.
    Down({210, 35});
    Move({210, 115});
    EXPECT_NEAR(view.Content->AnchoredPosition.y, 400.0f, 0.1f);

    const SceneObject& item = AddTile(view.Content->Object(), {0, 100});
    view.ScrollIntoView(BoxOf(item));
    EXPECT_NEAR(BoxOf(item).ScreenRect().Min.y, 0.0f, 0.1f);
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = AddTile(canvas).Add<Slider>();
    slider.SetRange(1, 3);
    std::vector<float> values;
    slider.Changed.Add([&](float value) { values.push_back(value); });
    Down({25, 50});
    Move({400, 300});
    Move({500, 300});
    slider.SetValueWithoutNotify(2);
    // x = 25 is a quarter of the width, hence 1 + 0.25 * 2 = 1.5. Moving further beyond the end
    // changes nothing and is not reported, nor is the silent set.
    EXPECT_EQ(values, (std::vector{1.5f, 3.0f}));
}

TEST_F(PointerTest, AJoystickObeysItsFirstFingerOnly) {
    const auto& joystick = AddTile(canvas).Add<Joystick>();
    Down({50, 50});
    Down({10, 50}, 1);
    Move({50, 700});
    Up(1);
    // The stick follows finger 0, with its length limited to 1 however far the finger goes;
    // lifting the second finger must not reset it.
    EXPECT_LT(Distance(joystick.Direction(), kUp), 1e-4f);
    Up();
    EXPECT_EQ(joystick.Direction(), Vec2());
}

}  // namespace
