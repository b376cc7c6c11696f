/*
 * Opens an item's parameter panel by double taps and works the quick buttons that show while an
 * item is held. The panel tests go through DoubleTap and then look up rows by their parameter
 * name, while the quick button tests keep finger 0 down and press with another. An item has to
 * settle before its panel may open, so the tests either wait after spawning or use Settled.
 */
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/parameters/entity_parameters_ui.h"
#include "game/interaction/parameters/parameter_rows.h"
#include "game/weapons/guns/gun_entity_2d.h"
#include "gameplay/interaction/interaction_test.h"

namespace {

class ParameterPanelTest : public InteractionTest {
protected:
    static EntityParametersUI& Panel() { return *engine::Find<EntityParametersUI>(); }

    // Needs a row that FindAll can see; a wrong name ends the test with an exception instead of
    // returning a null reference. Rows are still found after the panel has closed, so use CanReach
    // to tell whether one can be pressed.
    template <typename Row>
    static Row& RowNamed(std::string_view name) {
        for (const Ref<Row>& row : engine::FindAll<Row>()) {
            if (row->parameterName == name) return *row;
        }
        throw std::runtime_error("no such row");
    }

    // The shift is in pixels while Tap takes a world point, hence the way there and back through
    // the camera. The last wait is as long as the pause that proves too slow below, so the next
    // call's first tap cannot pair with this call's second.
    void DoubleTap(Vec2 point, float pause = 0.1f, Vec2 shiftPixels = {}) {
        Play().Tap(point);
        Play().Wait(pause);
        Play().Tap(Camera().ScreenToWorld(Play().PixelOf(point) + shiftPixels));
        Play().Wait(0.35f);
    }
};

// Each refused attempt breaks one condition and keeps the others. Together with the last attempt
// they bracket the limits: 0.2 s and 20 pixels still open the panel, 0.35 s or 40 pixels do not.
TEST_F(ParameterPanelTest, OnlyAQuickDoubleTapWithTheMoveToolOnASettledItemOpensIt) {
    const Ref<SceneObject> stone = Play().Spawn("Stone", {0.5f, kOnFloor});
    DoubleTap(stone->Position());
    EXPECT_FALSE(Panel().IsOpen()) << "only just placed";
    DoubleTap(stone->Position(), 0.35f);
    EXPECT_FALSE(Panel().IsOpen()) << "too slow";
    DoubleTap(stone->Position(), 0.1f, {40, 0});
    EXPECT_FALSE(Panel().IsOpen()) << "too far apart";
    Play().PickTool(ToolModeType::Activate);
    DoubleTap(stone->Position());
    EXPECT_FALSE(Panel().IsOpen()) << "another tool";

    Play().PickTool(ToolModeType::Move);
    DoubleTap(stone->Position(), 0.2f, {20, 0});
    EXPECT_TRUE(Panel().IsOpen());
}

TEST_F(ParameterPanelTest, ItOpensBesideTheItemInsideTheScreenAndClosesWhenTheCameraMoves) {
    for (const Vec2& place : {Vec2(-7.5f, kOnFloor), Vec2(7.5f, kOnFloor), Vec2(0.5f, 4.5f)}) {
        // Undoes the small camera move that closed the panel in the turn before.
        Play().PlaceCamera({0, 0}, 5.0f);
        Play().Spawn("Stone", place);
        Play().Wait(0.6f);
        DoubleTap(place);
        ASSERT_TRUE(Panel().IsOpen());

        const engine::Rect shown = Panel().panel->ScreenRect();
        const engine::Rect screen{{}, engine::Screen::Size()};
        const Vec2 item = Play().PixelOf(place);
        // The union stays equal to the screen only if no edge of the panel sticks out.
        EXPECT_EQ(screen.Union(shown), screen);
        // The distance would be 0 if the panel covered the item's middle, so the lower bound also
        // keeps the item in view.
        EXPECT_THAT(engine::Distance(shown.ClosestPoint(item), item),
                    testing::AllOf(testing::Gt(45), testing::Lt(200)));

        Play().PlaceCamera(Camera().Position() + Vec2(0.1f, 0), 5.0f);
        Play().Frames(2);
        EXPECT_FALSE(Panel().IsOpen());
        EXPECT_FALSE(Play().CanReach(RowNamed<ParameterButton>("delete").Object()));
    }
}

TEST_F(ParameterPanelTest, ItsSlidersAndButtonsWork) {
    const Ref<SceneObject> box = Settled("Wood Box");
    DoubleTap(box->Position());

    const ParameterSlider& scale = RowNamed<ParameterSlider>("scale");
    EXPECT_EQ(scale.valueText->Text(), "1.0");
    const engine::Rect rail = scale.slider->Handle->ParentBox()->ScreenRect();
    Play().DownAtPixel(0, scale.slider->Handle->ScreenRect().Center());
    // Aims at 34% of the rail: from 100 to 400 pixels that would be x = 202.
    Play().MoveToPixel(0, {engine::Lerp(rail.Min.x, rail.Max.x, 0.34f), rail.Center().y}, 0.2f);
    Play().Up(0);
    EXPECT_EQ(scale.valueText->Text(), "2.0");
    // Tighter than the label, which would also read "2.0" for a value that is merely close.
    EXPECT_NEAR(box->LocalScale().x, 2.0f, 0.001f);

    Play().TapUi(RowNamed<ParameterButton>("freeze").Object());
    EXPECT_TRUE(box->Get<engine::RigidBody>()->IsFrozen());
    Play().TapUi(RowNamed<ParameterButton>("delete").Object());
    Play().Frames();
    EXPECT_FALSE(box);
    EXPECT_FALSE(Panel().IsOpen());
}

class QuickButtonTest : public InteractionTest {
protected:
    // Expects the button object to exist even while it is hidden, since the result of the search
    // is dereferenced.
    bool IsShown(std::string_view name) { return Play().CanReach(*engine::FindObject(name)); }
};

TEST_F(QuickButtonTest, TheyAppearForAHeldItemAndAnswerToASecondFingerAndToU) {
    const Ref<SceneObject> bed = Settled("Bed");
    const Vec2 grip = bed->Position() - Vec2(0, 0.2f);

    Play().Down(0, grip);
    Play().Wait(0.1f);
    // The buttons come between 0.1 and 0.2 s after the finger goes down.
    EXPECT_FALSE(IsShown("Quick Freeze Button"));
    Play().Wait(0.1f);
    EXPECT_TRUE(IsShown("Quick Freeze Button"));
    EXPECT_FALSE(IsShown("Quick Activate Button"));
    Play().Up(0);
    EXPECT_FALSE(IsShown("Quick Freeze Button"));

    const Ref<GunEntity2D> gun = Settled("Pistol", 4.0f)->Get<GunEntity2D>();
    int bullets = 0;
    gun->Created.Add(gun.Get(), [&bullets] { ++bullets; });
    Lift(gun->Object(), {4, 0});
    Play().TapUi("Quick Activate Button");
    Play().Wait(0.1f);
    EXPECT_EQ(bullets, 1);
    Play().Key("U");
    EXPECT_FALSE(gun->isActive);
    // The freeze button was not tapped for the gun, so only the key can have frozen it.
    EXPECT_TRUE(gun->IsFrozen()) << "U presses both";

    // Without this the last check could pass because the button had already gone. Finger 0 still
    // holds the gun while the room is cleared.
    ASSERT_TRUE(IsShown("Quick Activate Button"));
    Play().TapUi("Clear Button");
    Play().Frames();
    EXPECT_FALSE(IsShown("Quick Activate Button"));
}

}  // namespace
