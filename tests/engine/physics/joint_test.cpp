/*
 * Checks that joints hold, give way, follow scaling and drive motors as their settings say.
 * Usually a joint is added to one body's object and connected to a second body; the test then
 * steps the world and reads poses, angles or reaction forces. A break is seen in two ways: a Ref
 * to the joint turns false, and a Probe on the joint's object records the force.
 */
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

class JointTest : public PhysicsTest {
protected:
    template <typename T>
    static T& Join(RigidBody& own, RigidBody& connected) {
        // The joint lives on own's object, so a Probe has to sit there to hear it break.
        T& joint = own.Object().Add<T>();
        joint.SetConnectedBody(connected);
        return joint;
    }
};

TEST_F(JointTest, AJointHoldsUpToItsLimitThenBreaksAndSaysSo) {
    RigidBody& hook = AddFrozenBox({});
    RigidBody& weight = AddBox({0.0f, -2.0f});
    const Probe& probe = weight.Object().Add<Probe>();
    const Ref<HingeJoint> hinge = Join<HingeJoint>(weight, hook);
    // The limit is 100. A mass of 4.9 pulls with 98 and holds; 5.1 pulls with 102 and breaks it,
    // which also shows that a changed mass wakes the sleeping weight.
    hinge->BreakForce = 5.0f * kGravity;
    weight.SetMass(4.9f);
    RunSeconds(2.0f);
    ASSERT_TRUE(hinge);
    EXPECT_THAT(weight.Position(), IsAt(0.0f, -2.0f));
    EXPECT_FALSE(weight.IsAwake());

    weight.SetMass(5.1f);
    RunSeconds(0.5f);
    EXPECT_FALSE(hinge);
    EXPECT_THAT(probe.breakingForces, testing::ElementsAre(IsAt(0.0f, 5.1f * kGravity, 0.5f)));
    EXPECT_LT(weight.Position().y, -3.0f);
}

TEST_F(JointTest, AJerkCountsAsItsMeanOverTheStep) {
    physics::SetGravity({});
    RigidBody& weight = AddBox({0.0f, -2.0f});
    const Joint& weld = Join<FixedJoint>(weight, AddFrozenBox({}));
    weight.SetVelocity({0.0f, -10.0f});
    RunSteps();
    // Stopping a unit mass at speed 10 within one step of 0.02 s takes a mean force of 500.
    EXPECT_NEAR(Length(weld.ReactionForce()), 10.0f / kPhysicsStepSeconds, 1.0f);
}

TEST_F(JointTest, AJointWaitsForAnInactiveBodyAndBreaksWithADestroyedOne) {
    RigidBody& hook = AddFrozenBox({});
    RigidBody& weight = AddBox({0.0f, -2.0f});
    const Probe& probe = weight.Object().Add<Probe>();
    const Ref<Joint> unconnected = weight.Object().Add<HingeJoint>();
    const Ref<Joint> weld = Join<FixedJoint>(weight, hook);
    hook.Object().SetActive(false);
    RunSteps(10);
    // Ten steps of free fall cover about 0.44. The unconnected hinge does not hold the weight
    // either.
    EXPECT_LT(weight.Position().y, -2.3f);
    hook.Object().SetActive(true);
    RunSteps(10);
    EXPECT_THAT(weight.Position(), IsAt(0.0f, -2.0f));

    Destroy(hook.Object());
    RunSteps(2);
    EXPECT_FALSE(weld);
    EXPECT_TRUE(unconnected);
    // Only the joint that lost its body breaks, not the one that never had any.
    EXPECT_EQ(probe.breakingForces.size(), 1U);
}

TEST_F(JointTest, JoinedBodiesCollideAgainOnceTheJointIsGone) {
    RigidBody& base = AddFrozenBox({});
    // The boxes overlap by 0.1, which the joint lets pass; once it is disabled, contact pushes
    // them apart.
    RigidBody& box = AddBox({0.0f, 0.9f});
    Joint& weld = Join<FixedJoint>(box, base);
    RunSeconds(1.0f);
    EXPECT_THAT(box.Position(), IsAt(0.0f, 0.9f, 0.005f));
    weld.SetEnabled(false);
    RunSteps(3);
    EXPECT_GT(box.Position().y, 0.93f);
}

TEST_F(JointTest, AHingeKeepsItsLimitsAndAnchorsThroughWholeTurnsAndScaling) {
    RigidBody& post = AddFrozenBox({});
    RigidBody& arm = AddBox({1.0f, 0.0f}, {2.0f, 0.2f});
    SceneObject& root = ObjectAt({});
    post.Object().SetParent(root);
    arm.Object().SetParent(root);
    auto& hinge = Join<HingeJoint>(arm, post);
    hinge.SetAnchor({-1.0f, 0.0f});
    hinge.UseLimits = true;
    hinge.Limits = {-30.0f, 60.0f};
    RunSeconds(1.0f);
    EXPECT_NEAR(hinge.JointAngle(), -30.0f, 2.5f);

    // Two whole turns leave the post as it was, so the angle must still read -30 and not -750.
    post.Object().SetAngle(720.0f);
    root.SetLocalScale(2.0f);
    RunSteps(3);
    EXPECT_NEAR(hinge.JointAngle(), -30.0f, 2.5f);

    hinge.UseMotor = true;
    hinge.Motor.Speed = 180.0f;
    RunSeconds(1.0f);
    // The motor needs half a second for the 90 degrees from -30 to 60, then rests against the
    // limit. The scale of 2 puts the arm's centre 2 from the post.
    EXPECT_THAT(arm.Position(), IsNear(DirectionOf(60.0f) * 2.0f, 0.1f));
}

TEST_F(JointTest, ANegativeMotorSpeedDrivesRight) {
    AddFloor();
    RigidBody& hull = AddBox({0.0f, 1.2f}, {4.0f, 1.0f});
    hull.SetMass(100.0f);
    for (const float x : {-1.5f, 1.5f}) {
        SceneObject& wheel = ObjectAt({x, 0.5f});
        wheel.Add<CircleCollider>();
        wheel.Add<RigidBody>().SetMass(10.0f);
        auto& axle = Join<WheelJoint>(hull, *wheel.Get<RigidBody>());
        axle.SetAnchor({x, -0.7f});
        axle.Frequency = 8.0f;
        axle.UseMotor = true;
        axle.Motor.Speed = -1500.0f;
    }
    RunSeconds(4.0f);
    // 1500 degrees are 26.18 radians, and a radius of 0.5 makes that 13.1 units per second.
    EXPECT_NEAR(hull.Velocity().x, 13.1f, 0.2f);
    EXPECT_NEAR(hull.Position().y, 1.15f, 0.1f);
}

TEST_F(JointTest, ATargetJointDragsItsAnchorButNotThroughTheFloor) {
    AddFloor();
    RigidBody& box = AddBox({0.0f, 0.5f});
    box.SetAngularDrag(5.0f);
    auto& grab = box.Object().Add<TargetJoint>();
    grab.SetAnchor({0.0f, 0.4f});
    grab.AutoConfigureTarget = false;
    grab.Target = {3.0f, 4.0f};
    RunSeconds(3.0f);
    EXPECT_THAT(box.Object().TransformPoint(grab.Anchor()), IsAt(3.0f, 4.0f, 0.05f));
    // This target lies below the floor, whose contact must win: a resting box has its centre at
    // 0.5.
    grab.Target = {3.0f, -4.0f};
    RunSeconds(1.0f);
    EXPECT_GT(box.Position().y, 0.4f);
}

TEST_F(JointTest, ARelativeJointHoldsWhereCodeLastPutTheBodies) {
    RigidBody& hand = AddBox({});
    hand.SetType(BodyType::Kinematic);
    RigidBody& sword = AddBox({3.0f, 0.0f});
    Join<RelativeJoint>(sword, hand);
    RunSteps(5);
    // The joint takes up this new offset, 0.5 along and 45 degrees, in place of the old one of 3.
    // The hand then moves 1 in 50 steps, so the sword ends at 1.5.
    sword.Object().SetPose({0.5f, 0.0f}, 45.0f);
    hand.SetVelocity({1.0f, 0.0f});
    RunSteps(50);
    EXPECT_THAT(sword.Position(), IsAt(1.5f, 0.0f));
    EXPECT_NEAR(sword.Angle(), 45.0f, 0.5f);
}

}  // namespace
}  // namespace engine
