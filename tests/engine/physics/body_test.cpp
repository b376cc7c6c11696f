/*
 * Checks how one rigid body answers to forces, moves, constraints, sleep, interpolation and bad
 * numbers. The tests build a small scene from the shared fixture, advance it by steps or seconds
 * and compare poses and velocities with values worked out from a step of 0.02 s and a gravity of
 * 20. Where a loop tries variants, it destroys its boxes each round so that they cannot touch the
 * next ones.
 */
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, ForcesActForOneWholeStepAndImpulsesAtOnce) {
    RigidBody& box = AddBox({});
    box.SetMass(2.0f);
    box.SetGravityScale(0.0f);
    box.AddForce({100.0f, 0.0f});
    RunSteps(3);
    // 100 / 2 * 0.02 = 1. Three steps have run, so a force that outlived its own step would show 2
    // or 3.
    EXPECT_THAT(box.Velocity(), IsAt(1.0f, 0.0f, 1e-4f));

    box.AddForceAt({0.0f, 2.0f}, box.Position() + Vec2(0.5f, 0.0f), ForceMode::Impulse);
    EXPECT_THAT(box.Velocity(), IsAt(1.0f, 1.0f, 1e-4f));
    // The arm of 0.5 makes an angular impulse of 1; a unit box of mass 2 has inertia 2 * (1 + 1) /
    // 12 = 1/3, hence 3 radians per second.
    EXPECT_NEAR(box.AngularVelocity(), 3.0f * kRadToDeg, 0.1f);
}

TEST_F(BodyTest, MassIsSetAndTheCentreFollowsTheSolidColliders) {
    RigidBody& body = AddBox({5.0f, 5.0f});
    body.SetMass(12.0f);
    body.Object().Add<BoxCollider>(Vec2(1.0f), Vec2(1.0f, 0.0f));
    // The trigger must not count. The two solid squares form a 2 by 1 block with its centre at 0.5
    // and inertia 12 * (4 + 1) / 12 = 5.
    body.Object().Add<CircleCollider>(3.0f, Vec2(0.0f, 9.0f)).SetTrigger(true);
    EXPECT_THAT(body.CenterOfMass(), IsAt(0.5f, 0.0f, 1e-4f));
    EXPECT_NEAR(body.Inertia(), 5.0f, 1e-3f);

    body.SetCenterOfMass({0.0f, -0.5f});
    body.SetConstraints(Constraints::FreezeAll);
    RunSteps();
    body.SetConstraints(Constraints::None);
    body.AddForce({600.0f, 0.0f});
    RunSteps();
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-4f);
    EXPECT_THAT(body.CenterOfMass(), IsAt(0.0f, -0.5f, 1e-4f));
}

TEST_F(BodyTest, MovesArriveInOneStepTheShortWayAndLeaveNoVelocity) {
    for (const BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
        RigidBody& box = AddBox({});
        box.SetType(type);
        box.SetLinearDrag(5.0f);
        box.SetAngularDrag(5.0f);
        box.SetCenterOfMass({0.3f, 0.0f});
        box.Object().SetAngle(-170.0f);
        // The later target replaces this one. From -170 the short way to 170 is 20 degrees
        // backwards, which gives -190 and not a wrapped angle.
        box.MoveRotation(0.0f);
        box.MoveRotation(170.0f);
        box.MovePosition({1.0f, 2.0f});
        RunSteps();
        EXPECT_THAT(box.Position(), IsAt(1.0f, 2.0f, 1e-3f));
        EXPECT_NEAR(box.Angle(), -190.0f, 0.01f);
        EXPECT_EQ(box.Speed(), 0.0f);
        EXPECT_EQ(box.AngularVelocity(), 0.0f);
        DestroyNow(box.Object());
    }
}

TEST_F(BodyTest, EachConstraintHoldsOnlyItsOwnFreedom) {
    for (int bits = 0; bits <= static_cast<int>(Constraints::FreezeAll); ++bits) {
        SCOPED_TRACE(bits);
        const auto constraints = static_cast<Constraints>(bits);
        RigidBody& box = AddBox({});
        box.SetConstraints(constraints);
        // Pushing above the centre shifts and turns the box while gravity pulls it, so a
        // coordinate stays at zero only if its own flag holds it.
        box.AddForceAt({50.0f, 0.0f}, {0.0f, 0.5f});
        RunSteps(10);
        EXPECT_EQ(std::abs(box.Position().x) < 1e-3f, HasAny(constraints, Constraints::FreezePositionX));
        EXPECT_EQ(std::abs(box.Position().y) < 1e-3f, HasAny(constraints, Constraints::FreezePositionY));
        EXPECT_EQ(std::abs(box.Angle()) < 1e-3f, HasAny(constraints, Constraints::FreezeRotation));
        EXPECT_TRUE(box.IsDynamic());
        DestroyNow(box.Object());
    }
}

TEST_F(BodyTest, ALooseWallThatIsKeptAwakeStands) {
    AddFloor();
    std::vector<std::pair<RigidBody*, Vec2>> wall;
    for (int i = 0; i < 100; ++i) {
        const Vec2 cell = Vec2(i % 10, i / 10) + Vec2(0.0f, 0.5f);
        wall.emplace_back(&AddBox(cell), cell);
    }
    for (int frame = 0; frame < 30 * 60; ++frame) {
        // A sleeping wall would stand without proving anything.
        for (const auto& [box, cell] : wall) box->WakeUp();
        RunFrames();
    }
    for (const auto& [box, cell] : wall) EXPECT_THAT(box->Position(), IsNear(cell, 0.2f));
}

TEST_F(BodyTest, ABlockFallsThroughAGapOfItsOwnWidth) {
    // The inner sides are at -0.5 and 0.5, exactly as far apart as the box is wide.
    AddFrozenBox({-1.0f, 0.0f});
    AddFrozenBox({1.0f, 0.0f});
    const RigidBody& box = AddBox({0.0f, 1.5f});
    RunSeconds(1.0f);
    EXPECT_LT(box.Position().y, -5.0f);
}

TEST_F(BodyTest, ABoxSlidesOverFrozenBlocksWithoutCatchingOnTheSeams) {
    for (int x = 0; x < 40; ++x) AddFrozenBox(Vec2(x, -0.5f));
    for (const float speed : {0.53f, 1.07f, 2.31f, 4.79f, 9.13f}) {
        RigidBody& box = AddBox({0.0f, 0.7f});
        box.SetMaterial({.Friction = 0.0f});
        RunSteps(20);
        box.SetVelocity(Vec2(speed, 0.0f));
        RunSeconds(2.0f);
        EXPECT_THAT(box.Velocity(), IsNear(Vec2(speed, 0.0f), 0.05f));
        DestroyNow(box.Object());
    }
}

TEST_F(BodyTest, AFastBodyPassesThroughNothing) {
    physics::SetGravity({});
    for (const Constraints constraints : {Constraints::None, Constraints::FreezeAll}) {
        // The shot covers 1.6 units per step, sixteen times the plate's thickness. The starts
        // spread over one such stride, so the plate is met at different points of a step.
        for (float start = -5.0f; start < -3.4f; start += 0.2f) {
            RigidBody& plate = AddBox({}, {0.1f, 4.0f});
            plate.SetConstraints(constraints);
            RigidBody& shot = AddBox({start, 0.0f}, {0.1f, 0.1f});
            shot.SetCollisionDetection(CollisionDetection::Continuous);
            shot.SetVelocity({80.0f, 0.0f});
            RunSteps(10);
            EXPECT_LT(shot.Position().x, plate.Position().x) << start;
            DestroyNow(plate.Object());
            DestroyNow(shot.Object());
        }
    }
}

TEST_F(BodyTest, UnchangedValuesLetABodySleepAndLosingItsSupportWakesIt) {
    const std::function<void(RigidBody&)> removals[] = {
        [](RigidBody& shelf) {
            shelf.Object().SetPosition({9.0f, 0.0f});
        },
        [](RigidBody& shelf) { shelf.SetConstraints(Constraints::None); },
        [](RigidBody& shelf) { shelf.Get<Collider>()->SetTrigger(true); },
        [](RigidBody& shelf) { shelf.Object().SetActive(false); },
    };
    for (const auto& removeSupport : removals) {
        RigidBody& shelf = AddFrozenBox({});
        RigidBody& box = AddBox({0.0f, 1.0f});
        RunSeconds(1.0f);
        // Repeats values already in force; none of these calls may wake the box.
        shelf.SetConstraints(Constraints::FreezeAll);
        shelf.Object().SetPose({}, 0.0f);
        box.SetMass(1.0f);
        box.Get<Collider>()->SetTrigger(false);
        RunSteps();
        EXPECT_FALSE(box.IsAwake());

        // None of the removals touches the box itself, so only the lost support can wake it.
        removeSupport(shelf);
        RunSeconds(0.5f);
        EXPECT_LT(box.Position().y, -1.0f);
        DestroyNow(shelf.Object());
        DestroyNow(box.Object());
    }
}

TEST_F(BodyTest, OnlyDrawingSeesTheInterpolatedPose) {
    physics::SetGravity({});
    RigidBody& box = AddBox({});
    box.SetInterpolation(Interpolation::Interpolate);
    box.SetVelocity({50.0f, 0.0f});
    const RigidBody& nested = AddFrozenBox({0.0f, 5.0f});
    nested.Object().SetParent(box.Object());

    // One step runs and a quarter of one is left over. The step takes the box from 0 to 1, so
    // drawing shows 0.25, and only there does Position read that too.
    app.RunFrame({.Seconds = 1.25f * kPhysicsStepSeconds, .Draw = [&] {
                      EXPECT_THAT(box.Position(), IsAt(0.25f, 0.0f, 1e-4f));
                      EXPECT_THAT(nested.Position(), IsAt(0.0f, 5.0f, 1e-4f));
                  }});
    EXPECT_THAT(box.Position(), IsAt(1.0f, 0.0f, 1e-4f));
    EXPECT_THAT(box.DrawnPosition(), IsAt(0.25f, 0.0f, 1e-4f));
    EXPECT_THAT(nested.Position(), IsAt(0.0f, 5.0f, 1e-4f));
}

TEST_F(BodyTest, ImpossibleValuesAreRefusedAndLogged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AddFloor();
    RigidBody& box = AddBox({0.0f, 0.5f});
    // Seven calls here carry a refused value, and each is logged once however many steps follow.
    box.SetMass(nan);
    box.SetVelocity({nan, 0.0f});
    box.AddTorque(kUnbreakable);
    box.MoveRotation(nan);
    box.Get<BoxCollider>()->SetSize({1.0f, nan});
    physics::SetGravity({0.0f, nan});
    RunSteps();
    box.Object().SetPosition({1e30f, 0.0f});
    RunSteps(10);
    EXPECT_EQ(Logged("Refused"), 7);
    EXPECT_THAT(box.Position(), IsAt(0.0f, 0.5f));
}

}  // namespace
}  // namespace engine
