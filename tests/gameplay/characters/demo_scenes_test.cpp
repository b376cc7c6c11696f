/*
 * Opens the demo scenes by name and works them with taps, drags and buttons, or through their
 * scripts, then reads the objects in them. A test calls Open first, since that is what chooses the
 * scene. After that it looks objects up by name, and the pointer stays down between steps until Up
 * is called.
 */
#include "engine/ui/ui.h"
#include "game/characters/animation/arm/arm_logic_script.h"
#include "game/characters/animation/arm/segment_script.h"
#include "game/characters/animation/movement_by_animator_example.h"
#include "game/characters/animation/posing/test_animator_view.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

namespace {

class DemoSceneTest : public GameTest {
protected:
    void Open(const char* scene) {
        // The choice has to be made before Play is called, because the game starts with whatever
        // the options hold then.
        options.Game.Scene = scene;
        Play().Frames(5);
    }

    // The result is dereferenced unchecked, so the name must exist in the open scene.
    static SceneObject& Named(const char* name) { return *engine::FindObject(name); }

    // Keeps the finger down.
    void Drag(const char* name, Vec2 to) {
        Play().Down(0, Named(name).Position());
        Play().Move(0, to, 0.3f);
    }
};

TEST_F(DemoSceneTest, AnalysisShowsTheWalkCycle) {
    Open("Analysis");
    EXPECT_EQ(Logged("Objects with rotations: 6"), 1);
    Play().TapUi("Widest Step Button");
    EXPECT_NE(Named("Report Text").Get<engine::ui::Label>()->Text().find("Front Leg: 30.0"), std::string::npos);
}

TEST_F(DemoSceneTest, TheAnimatorWalksACharacterToItsTarget) {
    Open("AnimatorWalk");
    const Figure walker{engine::Find<CharacterView>()->Object()};
    Play().TapUi("Walk Button");
    EXPECT_TRUE(Play().WaitUntil([&] { return walker.Limb("Front Leg")->Body->Angle() > 15; }, 1));
    EXPECT_TRUE(Play().WaitUntil([&] { return walker.Position().x > Named("Target").Position().x - 0.5f; }, 10));
    Play().Tap({-1, -2});
    EXPECT_TRUE(Play().WaitUntil([&] { return walker.Position().x < -0.5f; }, 10)) << "a touch moves the target";
    Play().TapUi("Walk Button");
    EXPECT_TRUE(Play().WaitUntil([&] { return walker.IsStanding(); }, 4));
    EXPECT_TRUE(walker.IsWhole());
}

TEST_F(DemoSceneTest, AReversedClipRunsFromItsEndAndStopsUnlessItLoops) {
    Open("AnimatorWalk");
    const auto example = engine::Find<MovementByAnimatorExample>();
    example->ToggleReverseAnimation();
    example->StartMovement();
    Play().Wait(0.2f);
    EXPECT_EQ(example->CurrentFrame(), 18);
    Play().Wait(0.7f);
    // The frame number starts high, as the clip runs backwards, but progress still grows with the
    // time played.
    EXPECT_GT(example->AnimationProgress(), 0.8f);

    example->ToggleLoopAnimation();
    Play().Wait(1);
    EXPECT_TRUE(example->IsMoving());
    // With looping off the clip ends, yet the movement itself counts as under way until it is
    // stopped.
    EXPECT_FALSE(example->IsAnimationPlaying());

    MovementByAnimator lost(example->humonoidController, {}, "Nothing");
    lost.StartMovement();
    // A clip that cannot be loaded leaves the movement unstarted and logs one message.
    EXPECT_FALSE(lost.IsMoving());
    EXPECT_EQ(Logged("Failed to load animation analysis data: Nothing"), 1);
}

TEST_F(DemoSceneTest, ANearMarkerTurnsItsLimbAndAFarOneMovesTheFigure) {
    Open("Posing");
    Drag("Head_Target", {1, 1.5f});
    EXPECT_NEAR(Named("Head").Angle(), -90, 1);
    EXPECT_EQ(Named("Body").Position().x, 0);

    // The finger is still down from the drag, so the same marker goes on to a place out of reach.
    // The body then follows and stops 0.5 short of it.
    Play().Move(0, {3, 1.5f}, 0.3f);
    Play().Up(0);
    Play().Wait(3);
    EXPECT_NEAR(Named("Body").Position().x, 2.5f, 0.1f);
    EXPECT_NEAR(Named("Body_Target").Position().x, Named("Body").Position().x, 0.01f);

    const float arrived = Named("Body").Position().x;
    Drag("Head_Target", {arrived, 2.5f});
    Play().Wait(0.5f);
    EXPECT_EQ(Named("Body").Position().x, arrived) << "once it has arrived, a near marker only aims again";
    EXPECT_NEAR(Named("Body").Position().y, 1.125f, 0.02f);
}

TEST_F(DemoSceneTest, OfTwoMarkersInOnePlaceTheVisibleOneIsTaken) {
    Open("Posing");
    Drag("Front Leg_Target", {1, 0.75f});
    EXPECT_NEAR(Named("Front Leg").Angle(), 90, 1);
    EXPECT_NEAR(Named("Back Leg").Angle(), 0, 1);
}

TEST_F(DemoSceneTest, TheArmReachesThePointerAndKeepsItsBase) {
    Open("SegmentArm");
    const auto arm = engine::Find<ArmLogicScript>();
    Play().Down(0, {1, 1});
    Play().Wait(1);
    Play().Up(0);
    EXPECT_LT(engine::Distance(arm->armSegments.back()->endPoint, {1, 1}), 0.05f);
    // The base is compared exactly: bending toward the pointer must not shift it at all.
    EXPECT_EQ(arm->armSegments.front()->Position(), Vec2(-4, -2));

    const float angle = arm->armSegments.front()->angle;
    Play().TapUi("SliderSegmentsNum");
    EXPECT_GT(arm->armSegments.size(), 8U);
    EXPECT_EQ(arm->armSegments.front()->angle, angle) << "a finger on a slider does not pull the arm";

    arm->numberOfSegments = 0;
    arm->SetSegments();
    // The surplus segments need a frame to disappear. One remains even when none is asked for.
    Play().Frames();
    EXPECT_EQ(engine::FindAll<SegmentScript>().size(), 1U);
}

TEST_F(DemoSceneTest, ADraggedLimbOfTheTestRagdollKeepsToItsBands) {
    Open("TestRagdoll");
    const Vec2 body = Named("Body").Position();
    const Vec2 hip = body + Vec2(0.2f, -0.3f);
    Play().Down(0, Named("Front Leg").Position());
    // A drag outlasts a pass over the controls.
    Play().MoveToPixel(0, Named("Controls").Get<engine::ui::Box>()->ScreenRect().Center());
    // The leg hangs at 0, and this point would turn it to about 117 degrees and stretch it to over
    // 2 units. It is held at 90 degrees and at 1.1 times its resting distance from the hip.
    Play().Move(0, hip + Vec2(2, 1), 0.3f);
    EXPECT_NEAR(engine::Distance(Named("Front Leg").Position(), hip), 1.1f * 0.403f, 0.01f);
    EXPECT_NEAR(Named("Front Leg").Angle(), 90, 0.1f);

    Play().Up(0);
    Play().Wait(5);
    // Once released, the leg swings back until it hangs below the hip, and the body has not been
    // moved by the pull.
    EXPECT_NEAR(Named("Front Leg").Position().x, hip.x, 0.05f);
    EXPECT_EQ(Named("Body").Position(), body);
}

}  // namespace
