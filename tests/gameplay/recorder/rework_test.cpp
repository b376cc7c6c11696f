/*
 * Checks that grabbing an item at a rewound moment replaces its recorded motion from that moment
 * on. The tests record, scrub back, drag with finger 0 and let go, then scrub again to see what
 * the timeline now holds. Time runs while the finger holds the item, and letting go pauses it. The
 * Connected Button decides whether a whole character is reworked or just the limb that was
 * touched.
 */
#include "game/war_ai/hands/active_weapon_point.h"
#include "gameplay/recorder/recorder_test.h"

namespace {

class ReworkTest : public RecorderTest {};

TEST_F(ReworkTest, AGrabbedCharacterIsReplayedWithItsNewMotion) {
    const Figure worker = StandingWorker();
    const Ref<SceneObject> bystander = Settled("Wood Box", -3.0f);
    const Vec2 start = worker.Position();
    Record(3.0f);
    ScrubTo(0.5f);

    Play().Down(0, worker.Limb("Head")->Position());
    Play().Move(0, {2.0f, 1.0f}, 0.6f);
    // Read in mid-drag: the grab began at 0.5 s and this move took 0.6 s, so it is about 1.1 s.
    const float midway = Timeline().CurrentTime();
    const Vec2 lifted = worker.Position();
    EXPECT_TRUE(Recorder().IsOverwriteActive());
    // The item that was not grabbed stays under the control of playback.
    EXPECT_FALSE(BodyOf(*bystander).IsDynamic());
    Play().Move(0, {4.0f, 1.0f}, 0.6f);
    Play().Up(0);
    Play().Frames();
    const Vec2 released = worker.Position();
    EXPECT_EQ(Timeline().State(), TimelineState::Pause);
    ASSERT_GT(lifted.y, start.y + 1.0f);

    // One time before the grab, where the old motion must remain, one during it, and one after the
    // release, where the last pose must hold.
    for (const auto& [time, expected] : {std::pair{0.3f, start}, {midway, lifted}, {2.8f, released}}) {
        SCOPED_TRACE(time);
        ScrubTo(time);
        EXPECT_THAT(worker.Position(), IsNear(expected, 0.25f));
        EXPECT_LT(WidestGap(worker), 0.05f);
    }
}

TEST_F(ReworkTest, WithTheSwitchOffOneLimbIsPosedAndTheRestStays) {
    const Figure worker = StandingWorker();
    const Vec2 start = worker.Position();
    Record(3.0f);
    ScrubTo(0.5f);
    Play().TapUi("Connected Button");

    Play().Down(0, start + engine::kDown * 0.6f);
    const auto leg = Controls().entity;
    ASSERT_THAT(leg->Name(), testing::HasSubstr("Leg"));
    // The leg is already held and its own value may be altered by that. The untouched head gives
    // the normal drag to compare with after the release.
    const float drag = worker.Limb("Head")->Body->LinearDrag();
    Play().Move(0, start + Vec2(0.4f, -0.3f), 0.5f);
    Play().Wait(0.3f);
    Play().Up(0);
    Play().Frames();
    EXPECT_THAT(worker.Position(), IsNear(start, 0.05f));
    EXPECT_EQ(leg->Body->GravityScale(), 1.0f);
    EXPECT_EQ(leg->Body->LinearDrag(), drag);

    // Wrapping makes the swing independent of full turns: 350 degrees becomes -10 and counts as
    // 10.
    const auto swing = [&] { return std::abs(engine::WrapAngle180(leg->Object().Angle())); };
    ScrubTo(0.2f);
    EXPECT_LT(swing(), 15.0f);
    ScrubTo(2.5f);
    EXPECT_GT(swing(), 60.0f);
    EXPECT_TRUE(worker.IsWhole());
}

TEST_F(ReworkTest, AWeaponAndItsWielderAreReworkedTogetherWhicheverIsGrabbed) {
    for (const bool byWeapon : {false, true}) {
        SCOPED_TRACE(byWeapon);
        Quit();
        const Figure worker = StandingWorker();
        const Ref<SceneObject> gun = Settled("Pistol", 3.0f);
        Lift(*gun, worker.Position() + Vec2(0.7f, 0.0f));
        Play().Wait(0.5f);
        Play().Up(0);
        Play().Wait(1.5f);
        // The weapon must really be in the hand, or the two would have no reason to move together.
        const auto hand = worker.Root->GetInChildren<ActiveWeaponPoint>();
        ASSERT_TRUE(hand && hand->Weapon());
        const Vec2 start = hand->Position();
        Record(3.0f);
        ScrubTo(0.5f);

        Lift(byWeapon ? *gun : worker.Limb("Head")->Object(), {2.0f, 1.0f});
        Play().Up(0);
        Play().Frames();
        const Vec2 released = hand->Position();
        ASSERT_GT(engine::Distance(released, start), 0.2f);
        // Going to the start first moves both away from the released pose, so that what is seen at
        // 2.5 s comes from the timeline.
        ScrubTo(0.0f);
        ScrubTo(2.5f);
        EXPECT_THAT(hand->Position(), IsNear(released, 0.1f));
        EXPECT_THAT(gun->Position(), IsNear(hand->Position(), 1.0f));
    }
}

TEST_F(ReworkTest, AConstructionIsReworkedAsOne) {
    const auto [left, right] = LooseFigure();
    Record(3.0f);
    ScrubTo(0.5f);
    Lift(*left, {2.0f, 1.0f});
    Play().Up(0);
    ScrubTo(2.5f);
    EXPECT_THAT(left->Position(), IsNear({2.0f, 1.0f}, 0.8f));
    EXPECT_NEAR(engine::Distance(left->Position(), right->Position()), 1.0f, 0.02f);
}

TEST_F(ReworkTest, OnlyAGrabDuringPlaybackReworksAndAnInterruptedOneCleansUp) {
    const Ref<SceneObject> box = Settled("Wood Box");
    PressPlay();
    Lift(*box, {0.0f, -2.0f});
    // The recording is live here, so the grab is recorded like any other and overwrites nothing.
    EXPECT_FALSE(Recorder().IsOverwriteActive());
    Play().Up(0);
    Play().Wait(2.0f);
    Play().TapUi("Connected Button");

    ScrubTo(2.0f);
    Play().Down(0, box->Position());
    Play().Frames(2);
    // A held item has no gravity. Clearing the recording in the middle of the grab must restore
    // it, although the finger is still down.
    ASSERT_EQ(BodyOf(*box).GravityScale(), 0.0f);
    Play().TapUi("Clear Recording Button");
    EXPECT_FALSE(Recorder().IsOverwriteActive());
    EXPECT_EQ(BodyOf(*box).GravityScale(), 1.0f);
    Play().Up(0);

    Record(2.0f);
    ScrubTo(1.0f);
    Play().Down(0, box->Position());
    Play().Frames(2);
    ASSERT_TRUE(Recorder().IsOverwriteActive());
    // The held box disappears without a release, and the rework must still end and leave the
    // timeline paused.
    engine::Destroy(box);
    Play().Frames(3);
    EXPECT_FALSE(Recorder().IsOverwriteActive());
    EXPECT_EQ(Timeline().State(), TimelineState::Pause);
}

}  // namespace
