/*
 * Checks how an item is picked up, turned, passed from finger to finger and let go, by touch or by
 * mouse. Most tests let an item settle, take it with finger 0, and then compare its position and
 * angle with Controls(), which holds the current grab. Fingers stay down until they are lifted, so
 * the order of Down and Up decides who holds the item. Game time has to pass between a gesture and
 * its check, because a held item follows its finger through physics.
 */
#include "engine/input/mouse_fingers.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/tools/move_grabbed.h"
#include "game/shell/config/global_config_controller.h"
#include "gameplay/interaction/interaction_test.h"
#include "support/game/entity_checks.h"

namespace {

class GrabbingTest : public InteractionTest {
protected:
    // With finger 1, from the right of the point.
    void Circle(Vec2 center, float radius, float degrees) {
        // An arc of 70 degrees is walked in steps of 3.5, so the turn is followed bit by bit and
        // not seen as one leap.
        constexpr int kSteps = 20;
        Play().Down(1, center + Vec2(radius, 0));
        for (int step = 1; step <= kSteps; ++step) {
            Play().Move(1, center + engine::DirectionOf(degrees * static_cast<float>(step) / kSteps) * radius);
        }
        // Gives the item time to catch up. The finger is still down afterwards, and the caller has
        // to lift it.
        Play().Wait(0.4f);
    }
};

TEST_F(GrabbingTest, ASecondFingerTurnsTheHeldItemWhichThenKeepsItsAngle) {
    const Ref<SceneObject> box = Settled("Wood Box");
    Lift(*box, {0, 0});
    Circle({0, 0}, 1.8f, 70.0f);
    EXPECT_TRUE(Controls().IsRotating);
    EXPECT_NEAR(box->Angle(), 70.0f, 2.0f);
    // The second finger is near the item, so it turns the item and must not pan the camera.
    EXPECT_EQ(Camera().Position(), Vec2(0, 0));

    Play().Up(1);
    Play().Move(0, {3, 2}, 0.2f);
    Play().Wait(0.3f);
    EXPECT_NEAR(box->Angle(), 70.0f, 2.0f);

    Play().Up(0);
    Play().Frames();
    // Keeping the angle must end with the hold, or the box could no longer tip over once dropped.
    EXPECT_EQ(box->Get<engine::RigidBody>()->Constraints(), engine::Constraints::None);
}

TEST_F(GrabbingTest, TheWheelTurnsAHeldItemAtAnyZoomAndNeverTakesItOver) {
    const Ref<SceneObject> bed = Settled("Bed");
    Play().PlaceCamera({0, 0}, 10.0f);
    engine::MouseFingers mouse;
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // The mouse is stepped before every frame, so that what was asked of it reaches the
            // game in that frame.
            mouse.Step();
            Play().Frames();
        }
    };
    mouse.Move(Play().PixelOf(bed->Position() - Vec2(0, 0.2f)));
    mouse.Press(false);
    run(2);
    mouse.Move(Play().PixelOf({0, 1}));
    run(60);

    const float before = bed->Angle();
    mouse.Wheel(4.0f, false);
    run(18);
    // Four notches make 60 degrees, so each is worth 15. The test below agrees, with three notches
    // back for -45.
    EXPECT_NEAR(bed->Angle() - before, 60.0f, 4.0f);
    EXPECT_EQ(Camera().Position(), Vec2(0, 0));
    mouse.Release();
    run(2);
    // A grab that outlived the button would mean that the turning had taken the item over.
    EXPECT_FALSE(Controls().HasGrab);
}

TEST_F(GrabbingTest, ABlockTurnedByTheWheelKeepsItsAngleWhileHeldAboveItsMiddle) {
    // Free to turn, a box held there would swing back upright within a few seconds.
    const Ref<SceneObject> box = Settled("Wood Box");
    engine::MouseFingers mouse;
    const auto run = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            mouse.Step();
            Play().Frames();
        }
    };
    // Grabbed 0.35 above its middle and then drawn to y 0.35, so the box's middle comes to rest
    // near the origin.
    mouse.Move(Play().PixelOf(box->Position() + Vec2(0, 0.35f)));
    mouse.Press(false);
    run(0.05f);
    mouse.Move(Play().PixelOf({0, 0.35f}));
    run(1.0f);

    mouse.Wheel(-3.0f, false);
    run(1.0f);
    const float turned = box->Angle();
    EXPECT_NEAR(turned, -45.0f, 5.0f);
    run(3.0f);
    EXPECT_NEAR(box->Angle(), turned, 1.0f);
    EXPECT_TRUE(Controls().HasGrab);
}

TEST_F(GrabbingTest, ANearFingerTakesOverWithoutAJumpAndAFarOneDoesNot) {
    const Ref<SceneObject> box = Settled("Wood Box");
    Lift(*box, {0, 0});
    Play().Down(1, {0, 1});
    Play().Up(0);
    Play().Wait(0.5f);
    // The finger that takes over is 1 unit above the box. The box must stay put and keep that
    // distance, not leap to the finger.
    EXPECT_THAT(box->Position(), IsNear({0, 0}, 0.15f));
    Play().Move(1, {3, 1}, 1.0f);
    EXPECT_NEAR(box->Position().x, 3.0f, 0.7f);

    // The box is now near x 3, about 4 units from this finger. That is too far to take over, so
    // lifting the other one ends the hold.
    Play().Down(0, {-1, 1});
    Play().Up(1);
    EXPECT_FALSE(Controls().HasGrab);
}

TEST_F(GrabbingTest, TheTargetStopsShortOfAnObstacle) {
    const Ref<SceneObject> box = Settled("Wood Box");
    Play().Spawn("Obsidian", {3.5f, kOnFloor});
    Lift(*box, {6, kOnFloor});
    // The finger asks for x 6, but the joint's target stops at 2.9, which is 0.6 short of the
    // obstacle's middle at 3.5.
    EXPECT_NEAR(box->Get<engine::TargetJoint>()->Target.x, 2.9f, 0.05f);
    EXPECT_LT(box->Position().x, 3.0f);
}

TEST_F(GrabbingTest, AMirroredItemIsHeldWhereItIsTouchedAndDoesNotJumpWhenFlipped) {
    const Ref<SceneObject> bed = Settled("Bed");
    Play().Param(*bed, "flip h");
    // Touched 0.8 to the right of the middle, on a bed that is already mirrored. If the held point
    // changed sides when the bed is flipped again, the bed would jump by 1.6 units.
    Play().Down(0, bed->Position() + Vec2(0.8f, -0.2f));
    for (int flips = 0; flips < 2; ++flips) {
        Play().Wait(0.4f);
        EXPECT_NEAR(bed->Position().x, 0.0f, 0.05f);
        Play().Param(*bed, "flip h");
    }
}

TEST_F(GrabbingTest, WhatIsDrawnOnTopIsPickedAndALockedBlockIsOnlyAnnounced) {
    const Ref<SceneObject> back = Settled("Wood Box");
    const Ref<SceneObject> front = Settled("Wood Box", 2.0f);
    front->Get<engine::SpriteRenderer>()->SortingOrder += 1;
    for (const Ref<SceneObject>& box : {back, front}) {
        // Kinematic bodies do not push each other apart, so both boxes can stay at the same spot
        // and only the drawing order tells them apart.
        box->Get<engine::RigidBody>()->SetType(engine::BodyType::Kinematic);
        box->SetPosition({0, 0});
    }
    const Ref<SceneObject> stone = Play().Spawn("Stone", {4.5f, kOnFloor});

    std::vector<Ref<SceneObject>> taken;
    engine::Tracked listener;
    ItemController::Instance()->GetGrabbed<MoveGrabbed>()->StartMoved.Add(
        &listener, [&taken](Ref<Game::Core::PhysicalEntity2D> entity) { taken.emplace_back(entity->Object()); });
    Play().Tap({0, 0});
    Play().Down(0, stone->Position());
    EXPECT_FALSE(Controls().HasGrab);
    // The back box must not appear here. The stone does, although it was never held, because
    // StartMoved is raised for a locked block too.
    EXPECT_EQ(taken, (std::vector{front, stone}));
}

TEST_F(GrabbingTest, ACharacterIsNoLongerHeldHoweverTheHoldEnds) {
    // Three ways for a hold to end: the finger is lifted, the held limb is destroyed, or another
    // tool is picked while the finger is down.
    const std::function<void(SceneObject&)> endings[] = {
        [this](SceneObject&) { Play().Up(0); },
        [](SceneObject& limb) { engine::Destroy(limb); },
        [this](SceneObject&) {
            Play().PickTool(ToolModeType::Activate);
            Play().Up(0);
        },
    };
    for (const auto& end : endings) {
        const Ref<SceneObject> worker = Play().Spawn("Worker", {0, -2.9f});
        Play().Wait(1.0f);
        Lift(*worker->FindChild("Front Leg"), {0, 0});
        ASSERT_TRUE(worker->Get<HumonoidController>()->IsInHand);

        end(Controls().entity->Object());
        Play().Frames(2);
        EXPECT_FALSE(worker->Get<HumonoidController>()->IsInHand);
        // Destroying the limb leaves the finger down, and it has to be free again for the next
        // round's lift.
        if (Play().IsDown(0)) Play().Up(0);
        Play().TapUi("Clear Button");
    }
}

TEST_F(GrabbingTest, AHandTornOffInTheFingerLetsTheRestOfItsCharacterGetUp) {
    // With the hinges this weak, a yank tears off the hand that it pulls.
    LiveConfig().JointBreakForceCoefficient = 0.3f;
    GlobalConfigController::Instance()->Updated.Raise();
    const Ref<SceneObject> worker = Play().Spawn("Worker", {0, -2.9f});
    Play().Wait(1.5f);
    const Ref<SceneObject> body = worker->FindChild("Body");
    const Ref<SceneObject> hand = worker->FindChild("Front Hand");
    Play().Down(0, hand->Position() - Vec2(0, 0.12f));
    ASSERT_EQ(&Controls().entity->Object(), hand.Get());
    Play().Move(0, {0, 3}, 0.1f);
    Play().Wait(0.3f);
    // The rest of the test means nothing unless the hand has really come off, so it stops here if
    // the hinge still exists.
    ASSERT_FALSE(hand->Get<engine::HingeJoint>());
    // The finger still holds the hand, as the HasGrab check below confirms, but that no longer
    // counts as holding the character.
    EXPECT_FALSE(worker->Get<HumonoidController>()->IsInHand);

    // Carried away, and taken up again where it fell, the hand leaves its character standing.
    const auto isStanding = [&] { return std::abs(body->Angle()) < 15.0f && body->Position().y > -3.3f; };
    Play().Move(0, {6, 3}, 0.5f);
    Play().Wait(2.0f);
    EXPECT_TRUE(Controls().HasGrab);
    EXPECT_TRUE(isStanding());
    Play().Up(0);
    Play().Wait(1.0f);
    Play().Down(0, hand->Position());
    Play().Move(0, {6, 0}, 0.3f);
    Play().Wait(1.0f);
    EXPECT_EQ(&Controls().entity->Object(), hand.Get());
    EXPECT_TRUE(isStanding());
}

TEST_F(GrabbingTest, AWheelThatBreaksOffInTheFingerIsLetGoAndCanBeHeldAgain) {
    const Ref<SceneObject> buggy = Play().Spawn("Buggy", {0, -2.4f});
    Play().Wait(1.0f);
    const Ref<SceneObject> wheel = buggy->FindDescendant("Front Wheel");
    Play().Down(0, wheel->Position());
    ASSERT_EQ(&Controls().entity->Object(), wheel.Get());

    // The buggy sheds the wheel with every joint on it, the finger's among them.
    const auto& hull = *buggy->Get<Game::Core::PhysicalEntity2D>();
    Hurt(hull, hull.Health->maxHP * 0.95f);
    Play().Frames(2);
    ASSERT_FALSE(wheel->Parent());
    EXPECT_FALSE(Controls().HasGrab);
    // Nor is there a hold left for another finger to take over.
    Play().Down(1, wheel->Position());
    Play().Up(0);
    Play().Frames(2);
    EXPECT_FALSE(Controls().HasGrab);
    Play().Up(1);

    // Lying loose, it is held again with a joint of its own.
    Play().Wait(1.0f);
    // Both fingers were lifted first, so this is a new grab and not what remains of the old one.
    Play().Down(0, wheel->Position());
    EXPECT_TRUE(Controls().HasGrab);
    EXPECT_EQ(&Controls().entity->Object(), wheel.Get());
    EXPECT_TRUE(wheel->Get<engine::TargetJoint>()->IsEnabled());
}

TEST_F(GrabbingTest, TheFreezeToolTogglesOncePerTouchAndTheInventoryBringsMoveBack) {
    const Ref<SceneObject> bed = Settled("Bed");
    Play().PickTool(ToolModeType::Freeze);
    for (const bool isFrozen : {true, false}) {
        Play().Down(0, bed->Position() - Vec2(0, 0.2f));
        // The touch lasts several frames, so a tool that toggled on each of them would not
        // reliably end in the expected state.
        Play().Wait(0.1f);
        Play().Up(0);
        Play().Frames();
        EXPECT_EQ(bed->Get<engine::RigidBody>()->IsFrozen(), isFrozen);
    }
    // The freeze tool is still picked at this point. Pressing an item's button has to bring the
    // move tool back by itself, so that the new stone can be dragged at once.
    Play().DownUi(0, Play().ShowItemButton("Stone"));
    EXPECT_TRUE(PhysicalEntityControls::Grabbed().As<MoveGrabbed>());
}

}  // namespace
