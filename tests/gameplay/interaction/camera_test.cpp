/*
 * Checks how fingers pan and zoom the camera, where the room stops it, and how it shakes. Gestures
 * are given in pixels and results read in world units, with the camera expected to move against
 * the finger. Several tests depend on a finger that is still down from the step before, so the
 * order of presses and lifts matters.
 */
#include "content/room/room.h"
#include "engine/input/input_feed.h"
#include "game/entities/vehicles/transport_ui.h"
#include "game/interaction/camera/camera_controls.h"
#include "gameplay/interaction/interaction_test.h"

namespace {

class CameraTest : public InteractionTest {
protected:
    // Leaves the finger down, so the caller decides when to lift it and whether a glide follows.
    void Swipe(int finger, Vec2 fromPixel, Vec2 toPixel) {
        Play().DownAtPixel(finger, fromPixel);
        Play().MoveToPixel(finger, toPixel, 0.2f);
    }
};

TEST_F(CameraTest, ASwipePansAndLeavesItGliding) {
    Swipe(0, {1000, 600}, {800, 600});
    // The finger goes 200 pixels left and the camera 200 * 0.07 * 0.02 * 5 = 1.4 units right.
    EXPECT_THAT(Camera().Position(), IsNear({200 * 0.07f * 0.02f * 5, 0}, 0.001f));
    const float lifted = Camera().Position().x;
    Play().Up(0);
    Play().Wait(2.0f);
    // The last frame's step, and nine tenths of it in each frame after.
    EXPECT_NEAR(Camera().Position().x - lifted, lifted / 12 * 10, 0.01f);
}

TEST_F(CameraTest, APinchZoomsAboutAPointThatStaysPutWithinTheLimits) {
    const Vec2 middle{1000, 550};
    const Vec2 point = Camera().ScreenToWorld(middle);
    float reached = 100.0f;
    const auto spreadTo = [&](float half) {
        for (int step = 0; step < 30; ++step) {
            reached = engine::MoveTowards(reached, half, 10.0f);
            // Both fingers move before the frame runs, so the point midway between them never
            // shifts.
            engine::InputFeed::FingerMove(0, middle - Vec2(reached, 0));
            engine::InputFeed::FingerMove(1, middle + Vec2(reached, 0));
            Play().Frames();
        }
    };
    Play().DownAtPixel(0, middle - Vec2(reached, 0));
    Play().DownAtPixel(1, middle + Vec2(reached, 0));
    // Spreading from 100 to 125 pixels brings the size to 4. In the same proportion 300 would give
    // 4 * 125 / 300 = 1.67 and 30 would give 3 * 300 / 30 = 30, so the last two rows meet the
    // limits of 3 and 10. The longest way, 270 pixels, takes 27 of the 30 steps.
    for (const auto& [half, size] : {std::pair{125.0f, 4.0f}, {300.0f, 3.0f}, {30.0f, 10.0f}}) {
        spreadTo(half);
        EXPECT_NEAR(Camera().OrthographicSize, size, 0.001f);
        EXPECT_THAT(Camera().ScreenToWorld(middle), IsNear(point, 0.001f));
    }
}

TEST_F(CameraTest, WhileSomethingIsHeldAFarFingerPans) {
    Lift(*Settled("Wood Box"), {0, 0});
    EXPECT_EQ(Camera().Position(), Vec2(0, 0));
    Swipe(1, {1400, 400}, {1300, 400});
    EXPECT_GT(Camera().Position().x, 0.5f);
    EXPECT_TRUE(Controls().HasGrab);
}

TEST_F(CameraTest, ItStopsWhereItMeetsTheFloorAndStaysInTheRoom) {
    const float lowest = content::kRoom.Min.y + 2.5f;
    for (int i = 0; i < 5; ++i) {
        Swipe(0, {1000, 400}, {800, 600});
        Play().Up(0);
    }
    Play().Wait(1.0f);
    // Each swipe pans as far right as down, so x and y are equal in size when the floor is met.
    // More swipes of the same kind must not slide the camera along it.
    EXPECT_THAT(Camera().Position(), IsNear({-lowest, lowest}, 0.1f)) << "on its way down, not further along the floor";

    Swipe(0, {1000, 500}, {800, 500});
    EXPECT_GT(Camera().Position().x, 1.0f - lowest) << "but a pan along the floor goes on";
    EXPECT_NEAR(Camera().Position().y, lowest, 0.1f);
}

TEST_F(CameraTest, OnlyALongPanClosesTheVehiclePanel) {
    const auto panel = Game::UI::TransportUI::Instance();
    panel->Show();
    // Lengths do not add up from one swipe to the next: two of 400 pixels leave the panel open,
    // and a single one of 450 closes it.
    for (const auto& [pixels, staysOpen] : {std::pair{400.0f, true}, {400.0f, true}, {450.0f, false}}) {
        Swipe(0, {1200, 500}, {1200 - pixels, 500});
        Play().Up(0);
        Play().Frames();
        EXPECT_EQ(panel->_uiPanel->IsActive(), staysOpen);
    }
}

TEST_F(CameraTest, AShakeIsNotRestartedAndPutsTheCameraBack) {
    CameraControls& controls = *engine::Find<CameraControls>();
    controls.Shake();
    Play().Wait(0.3f);
    EXPECT_NE(Camera().Position(), Vec2(0, 0));
    // The first shake is still running at 0.3 seconds. Had this call restarted it, it would last
    // beyond 0.6, but the camera must be back at 0.55.
    controls.Shake();
    Play().Wait(0.25f);
    EXPECT_EQ(Camera().Position(), Vec2(0, 0));
}

}  // namespace
