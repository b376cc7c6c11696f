/*
 * Checks that colliders, mass and contacts stay right while the object tree under a body changes.
 * The tests add, remove, reparent and scale objects between steps, then read positions, bounds,
 * the centre of mass or the contact counts. The common rule is that a collider belongs to the
 * nearest body at or above its object, and to none if there is no such body.
 */
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using HierarchyTest = PhysicsTest;

TEST_F(HierarchyTest, AColliderFollowsBodiesThatComeAndGoInMidFlight) {
    AddFloor();
    RigidBody& root = AddBox({0.0f, 8.0f});
    SceneObject& child = AddBox({1.0f, 8.0f}).Object();
    const Ref<Collider> collider = child.Get<Collider>();
    RunSteps(5);

    child.SetParent(root.Object());
    // Only marks the body for removal; during the steps that follow it goes, and the collider
    // passes to root. Two equal boxes a unit apart then put the shared centre at 0.5.
    DestroyComponent(child.Get<RigidBody>());
    RunSteps(5);
    EXPECT_EQ(collider->AttachedBody(), Ref(root));
    EXPECT_THAT(root.CenterOfMass(), IsAt(0.5f, 0.0f));
    EXPECT_THAT(collider->Bounds().Center(), IsNear(root.Position() + kRight, 0.01f));

    // A body below another goes its own way.
    const Vec2 released = child.Position();
    // The new body starts at rest and without gravity, so the child hangs where it was while root
    // falls on.
    child.Add<RigidBody>().SetGravityScale(0.0f);
    RunSeconds(2.0f);
    EXPECT_THAT(child.Position(), IsNear(released, 0.001f));
    EXPECT_THAT(root.Position(), IsAt(0.0f, 0.5f));

    child.SetParent(nullptr);
    // With no body left, the collider stands still as part of the world, and the box dropped from
    // 2 above it lands 1 above it.
    DestroyComponentNow(child.Get<RigidBody>());
    const RigidBody& dropped = AddBox(released + Vec2(0.0f, 2.0f));
    RunSeconds(1.0f);
    EXPECT_FALSE(collider->AttachedBody());
    EXPECT_THAT(dropped.Position(), IsNear(released + kUp, 0.03f));
}

TEST_F(HierarchyTest, ABodyAddedWhileTheOldOneIsOnItsWayOutTakesOver) {
    AddFloor();
    SceneObject& box = AddFrozenBox({0.0f, 3.0f}).Object();
    DestroyComponent(box.Get<RigidBody>());
    // Two bodies share the object until the frozen one is removed; the new one must be free to
    // fall from 3 to 0.5.
    box.Add<RigidBody>();
    RunSeconds(1.0f);
    EXPECT_THAT(box.Position(), IsAt(0.0f, 0.5f));
}

TEST_F(HierarchyTest, ScalingAndMirroringReshapeColliders) {
    RigidBody& body = AddBox({0.0f, 10.0f});
    const Collider& arm = body.Object().AddChild("Arm", {2.0f, 0.0f}).Add<BoxCollider>();
    RunSteps(5);
    body.Object().SetLocalScale({-2.0f, 3.0f});
    RunSteps(5);
    // The arm's offset of 2 times -2 gives -4, and the centre of two equal boxes at 0 and -4 is
    // -2. Ten steps of gravity give a speed of 10 * 0.02 * 20 = 4, which the scaling must not
    // disturb.
    EXPECT_THAT(arm.Bounds().Center() - body.Position(), IsAt(-4.0f, 0.0f));
    EXPECT_THAT(arm.Bounds().Size(), IsAt(2.0f, 3.0f));
    EXPECT_THAT(body.CenterOfMass(), IsAt(-2.0f, 0.0f));
    EXPECT_NEAR(body.Velocity().y, -10.0f * kPhysicsStepSeconds * kGravity, 1e-3f);
}

TEST_F(HierarchyTest, ABodyScaledToNothingKeepsASoundMassAndComesBackWhole) {
    const std::function<void(SceneObject&)> shapes[] = {
        [](SceneObject& object) { object.Add<BoxCollider>(); },
        [](SceneObject& object) { object.Add<CircleCollider>(0.5f); },
        [](SceneObject& object) { object.Add<CapsuleCollider>(Vec2(1.0f, 2.0f)); },
        [](SceneObject& object) {
            object.Add<PolygonCollider>(PolygonCollider::Path{{-1, -0.5f}, {1, -0.5f}, {0, 0.5f}});
        },
    };
    AddFloor();
    for (const auto& addShape : shapes) {
        // Flat on both axes, flat on x alone, and flat on y with x mirrored.
        for (const Vec2& nothing : {Vec2(0.0f), Vec2(0.0f, 1.0f), Vec2(-1.0f, 0.0f)}) {
            SceneObject& object = ObjectAt({0.0f, 3.0f});
            addShape(object);
            RigidBody& body = object.Add<RigidBody>();
            body.Object().AddChild("Arm", {1.0f, 0.0f}).Add<BoxCollider>();
            RunSeconds(1.0f);
            const float rest = body.Position().y;

            object.SetLocalScale(nothing);
            RunSeconds(0.3f);
            EXPECT_TRUE(std::isfinite(body.Mass()) && body.Mass() > 0.0f);
            EXPECT_TRUE(std::isfinite(body.Inertia()) && IsFinite(body.CenterOfMass()));
            object.SetLocalScale(1.0f);
            RunSeconds(1.0f);
            // Growing back may push it aside, but never through the floor.
            EXPECT_NEAR(body.Position().y, rest, 0.05f) << nothing.x << ", " << nothing.y;
            DestroyNow(object);
        }
    }
    EXPECT_EQ(Logged("Refused"), 0);
}

TEST_F(HierarchyTest, ContactsAndIgnoredPairsOutlastEveryRebuild) {
    AddFloor();
    RigidBody& ghost = AddFrozenBox({0.3f, 0.5f});
    SceneObject& root = ObjectAt({0.0f, 0.5f});
    root.Add<RigidBody>();
    SceneObject& part = root.AddChild("Part");
    const Probe& probe = part.Add<Probe>();
    // The ghost overlaps the part, so if a rebuild forgot the ignored pair, the part would be
    // pushed aside and a second contact would begin.
    physics::IgnoreCollision(part.Add<BoxCollider>(), ghost.Get<Collider>());

    const std::function<void()> changes[] = {
        [&] {
            root.SetLocalScale({-1.5f, 1.0f});
        },
        [&] { part.Add<RigidBody>(); },
        [&] { part.SetParent(nullptr); },
        [&] { part.SetParent(root); },
        [&] { part.Get<RigidBody>()->SetMaterial({.Friction = 1.0f}); },
    };
    for (const auto& change : changes) {
        RunSeconds(1.0f);
        change();
    }
    RunSeconds(1.0f);
    EXPECT_EQ(probe.contacts.begins, 1);
    EXPECT_EQ(probe.contacts.ends, 0);
    EXPECT_THAT(part.Position(), IsAt(0.0f, 0.5f));
}

}  // namespace
}  // namespace engine
