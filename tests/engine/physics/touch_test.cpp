/*
 * Plays small physics scenes and checks which contact and trigger hooks the Probe components on
 * the touching objects hear. A scene is built, advanced with RunSteps, RunFrames or RunSeconds,
 * and then the counters of the probes are read: begins, stays and ends, kept apart for solid
 * contacts and for triggers. The probes are added before the scene advances, since a begin that
 * has already happened would not be counted. Ends are also expected without a further step, when a
 * collider is disabled or its object is destroyed at once.
 */
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using TouchTest = PhysicsTest;

TEST_F(TouchTest, EachSideSeesTheImpactFromItsOwnSideAsItWasBeforeTheSolver) {
    physics::SetGravity({});
    RigidBody& wall = AddFrozenBox({});
    RigidBody& shot = AddBox({-3.0f, 0.0f}, {0.2f, 0.2f});
    const Contact& atWall = wall.Object().Add<Probe>().firstContact;
    const Contact& atShot = shot.Object().Add<Probe>().firstContact;
    shot.SetVelocity({40.0f, 0.0f});
    RunSteps(10);

    // Velocity is that of the other body less one's own: 40 - 0 seen from the wall, 0 - 40 seen
    // from the shot. A value taken after the solver had stopped the shot would no longer be 40.
    EXPECT_THAT(atWall.RelativeVelocity, IsAt(40.0f, 0.0f));
    EXPECT_THAT(atWall.Points[0].Normal, IsAt(1.0f, 0.0f));
    EXPECT_EQ(atWall.OtherBody, Ref(shot));
    EXPECT_THAT(atShot.RelativeVelocity, IsAt(-40.0f, 0.0f));
    EXPECT_THAT(atShot.Points[0].Normal, IsAt(-1.0f, 0.0f));
    // The wall is one unit wide around the origin, so the face that is struck lies at x = -0.5.
    EXPECT_NEAR(atShot.Points[0].Position.x, -0.5f, 0.02f);
    EXPECT_EQ(atShot.OwnCollider, shot.Get<Collider>());
    EXPECT_EQ(atShot.OtherCollider, wall.Get<Collider>());
}

TEST_F(TouchTest, HooksReachTheBodysObjectAndDisabledComponentsAndEndWithTheCollider) {
    Probe& atFloor = AddFloor().Object().Add<Probe>();
    SceneObject& root = ObjectAt({0.0f, 1.0f});
    root.Add<RigidBody>();
    Probe& atBody = root.Add<Probe>();
    // Disabling the component must not silence its hooks: atBody is held to the same counts as the
    // two enabled probes.
    atBody.SetEnabled(false);
    SceneObject& part = root.AddChild("Part");
    Collider& capsule = part.Add<CapsuleCollider>(Vec2(2.0f, 1.0f));
    const Probe& atCollider = part.Add<Probe>();
    RunSeconds(2.0f);
    // No step follows, so the end hooks have to come out of SetEnabled itself.
    capsule.SetEnabled(false);

    for (const Probe* probe : std::initializer_list<const Probe*>{&atFloor, &atBody, &atCollider}) {
        EXPECT_EQ(probe->contacts.begins, 1);
        EXPECT_GT(probe->contacts.stays, 10);
        EXPECT_EQ(probe->contacts.ends, 1);
    }
}

TEST_F(TouchTest, AnObjectMarkedForDestructionHearsNoMoreButIsStillFelt) {
    const Probe& left = AddFrozenBox({-0.5f, 0.0f}).Object().Add<Probe>();
    const Probe& right = AddFrozenBox({0.5f, 0.0f}).Object().Add<Probe>();
    Probe& falling = AddBox({0.0f, 1.2f}).Object().Add<Probe>();
    int hits = 0;
    falling.onContactBegin = [&] {
        ++hits;
        // The box lands on both frozen boxes at once. The first begin marks its object, so the
        // second one must not reach this hook and hits stays 1, while left and right still get a
        // begin and an end apiece.
        Destroy(falling.Object());
    };
    RunSeconds(0.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(left.contacts.begins + right.contacts.begins, 2);
    EXPECT_EQ(left.contacts.ends + right.contacts.ends, 2);
}

TEST_F(TouchTest, AGrowingKinematicTriggerMeetsAFloorAFrozenBodyAndAnotherTriggerOnceEach) {
    AddFloor();
    AddFrozenBox({2.5f, 1.0f});
    ObjectAt({0.0f, 4.0f}, "Zone").Add<BoxCollider>().SetTrigger(true);
    // Its nearest corner is (2.4, 2.4) from the centre of the blast, a distance of about 3.4. That
    // is outside the circle of radius 3 but inside the square around it, so a test of bounding
    // boxes alone would report it.
    ObjectAt({2.9f, 3.9f}, "Beyond the rim").Add<BoxCollider>();
    SceneObject& blast = ObjectAt({0.0f, 1.0f});
    blast.Add<RigidBody>().SetType(BodyType::Kinematic);
    blast.Add<CircleCollider>(3.0f).SetTrigger(true);
    const Probe& probe = blast.Add<Probe>();
    for (int frame = 0; frame <= 30; ++frame) {
        // The radius grows by 0.2 a frame from zero and stays at 3 from frame 15 on. It reaches
        // the floor, 1 away, at frame 5, the box, 2 away, at frame 10, and the zone, 2.5 away, at
        // frame 13, which gives the order expected below.
        blast.SetLocalScale(std::min(static_cast<float>(frame) / 15.0f, 1.0f));
        RunFrames();
    }
    EXPECT_THAT(probe.triggeredBy, testing::ElementsAre("Floor", "Box", "Zone"));
    EXPECT_GT(probe.triggers.stays, 30);
    EXPECT_EQ(probe.triggers.ends, 0);

    // The end is due as soon as the zone is destroyed, before another step; the two that are left
    // end in the step after the blast has moved away.
    DestroyNow(FindObject("Zone"));
    EXPECT_EQ(probe.triggers.ends, 1);
    blast.SetPosition({0.0f, 50.0f});
    RunSteps();
    EXPECT_EQ(probe.triggers.ends, 3);
}

TEST_F(TouchTest, IgnoringSwitchesContactsAndTriggersOffAndOnWhileTheyTouch) {
    const Layer ghosts = Layers::Named("Ghosts");
    const std::function<void(Collider&, Collider&, bool)> switches[] = {
        [](Collider& a, Collider& b, bool ignore) { physics::IgnoreCollision(a, b, ignore); },
        [&](Collider& a, Collider& b, bool ignore) {
            b.Object().SetLayer(ghosts);
            physics::IgnoreLayerCollision(a.Object().Layer(), ghosts, ignore);
        },
        [&](Collider& a, Collider& b, bool ignore) {
            // The layers stay ignored here in both directions; it is the move of the object into
            // or out of the layer that switches the touch.
            physics::IgnoreLayerCollision(a.Object().Layer(), ghosts);
            b.Object().SetLayer(ignore ? ghosts : Layers::kDefault);
        },
    };
    for (const auto& setIgnored : switches) {
        Collider& floor = AddFloor();
        RigidBody& box = AddBox({0.0f, 0.5f});
        Collider& zone = box.Object().Add<CircleCollider>(2.0f);
        zone.SetTrigger(true);
        const Probe& probe = floor.Object().Add<Probe>();
        RunSeconds(1.0f);

        for (const bool ignore : {true, false}) {
            setIgnored(floor, *box.Get<BoxCollider>(), ignore);
            // The first switch works on a single pair of colliders, so the zone needs a call of
            // its own. For the layer switches the second call repeats the first.
            setIgnored(floor, zone, ignore);
            // In 10 steps the box sinks from 0.5 to about 0.07, its centre still above the top of
            // the floor, so that it is pushed up again once the touch is back. The 50 steps give
            // it time to come to rest.
            RunSteps(ignore ? 10 : 50);
            EXPECT_NEAR(box.Position().y, ignore ? 0.07f : 0.5f, 0.03f);
            // Begins less ends is the number of touches going on now, whatever the number of times
            // they were broken and made again.
            EXPECT_EQ(probe.contacts.begins - probe.contacts.ends, ignore ? 0 : 1);
            EXPECT_EQ(probe.triggers.begins - probe.triggers.ends, ignore ? 0 : 1);
        }
        DestroyNow(floor.Object());
        DestroyNow(box.Object());
    }
}

}  // namespace
}  // namespace engine
