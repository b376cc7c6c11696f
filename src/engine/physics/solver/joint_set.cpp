/*
 * Keeps each registered joint paired with a Box2D joint for as long as its bodies allow.
 * BeforeStep makes or remakes the counterpart and clears the loads, AddLoads gathers them from the
 * substeps, and BreakOverloaded judges the sum. Release and Tear find joints through the body's
 * own joint list, which leads back to the component by the user data that Link stores.
 */
#include "engine/physics/solver/joint_set.h"

#include <utility>

#include <box2d/box2d.h>

#include "engine/physics/joint.h"
#include "engine/physics/solver/body.h"
#include "engine/physics/solver/units.h"
#include "engine/scene/scene.h"

namespace engine::physics {
namespace {

// The joint behind a position constraint has no component, and is left out.
std::vector<Joint*> JointsOf(b2Body& body) {
    std::vector<Joint*> joints;
    // Gathered before anything is done with them, because Unlink destroys joints and would pull
    // the edges from under a walk of this list.
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
        const std::uintptr_t owner = edge->joint->GetUserData().pointer;
        if (owner != 0) joints.push_back(reinterpret_cast<Joint*>(owner));  // NOLINT(performance-no-int-to-ptr)
    }
    return joints;
}

}  // namespace

b2Joint* JointEnds::Join(b2JointDef& definition, const Body& a, const Body& b) const {
    definition.bodyA = a.Native();
    definition.bodyB = b.Native();
    definition.collideConnected = Collide;
    return World.CreateJoint(&definition);
}

void JointSet::Remove(Joint& joint) {
    Unlink(joint);
    std::erase(_joints, &joint);
}

void JointSet::Release(b2Body& body) {
    for (Joint* joint : JointsOf(body)) Unlink(*joint);
}

void JointSet::Tear(b2Body& body) {
    for (Joint* joint : JointsOf(body)) joint->_isTorn = true;
}

void JointSet::Link(Joint& joint, b2World& world, b2Body& ground) {
    Body* own = Body::On(joint.Object());
    Body* connected = joint._connected && joint._connected->Solver().Native() ? &joint._connected->Solver() : nullptr;
    // Not an error: the joint stays without a counterpart, and BeforeStep tries again on each
    // step.
    if (!own || (joint.NeedsConnectedBody() && (!connected || connected == own))) return;
    joint._joint = joint.Create({world, ground, *own, connected, joint._collidesConnected});
    joint._joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&joint);
    // CreateJoint wakes nobody, and a sleeping pair would not respond to its new joint.
    joint._joint->GetBodyA()->SetAwake(true);
    joint._joint->GetBodyB()->SetAwake(true);
}

void JointSet::Unlink(Joint& joint) {
    b2Joint* native = std::exchange(joint._joint, nullptr);
    if (!native) return;
    // Box2D does not look again at a pair that it once turned down.
    if (!native->GetCollideConnected()) {
        // One body's fixtures are enough, since a pair is looked at again when either side is
        // refiltered. The next search for pairs comes after the joint is gone.
        for (b2Fixture* fixture = native->GetBodyB()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
    native->GetBodyB()->GetWorld()->DestroyJoint(native);
}

void JointSet::BeforeStep(b2World& world, b2Body& ground) {
    for (Joint* joint : _joints) {
        if (std::exchange(joint->_needsRebuild, false)) Unlink(*joint);
        if (!joint->_joint) Link(*joint, world, ground);
        if (joint->_joint) joint->Tune(*joint->_joint);
        joint->_reactionForce = {};
        joint->_reactionTorque = 0.0f;
    }
}

void JointSet::AddLoads(float substepSeconds, float share) {
    // A sleeping body still hangs with its weight; between two that cannot move, the last load is only a leftover.
    const auto isDynamic = [](const b2Body* body) { return body->GetType() == b2_dynamicBody; };
    for (Joint* joint : _joints) {
        b2Joint* native = joint->_joint;
        if (!native || !(isDynamic(native->GetBodyA()) || isDynamic(native->GetBodyB()))) continue;
        // Box2D keeps impulses and turns them into forces by the inverse time: 0.5 in 0.01 seconds
        // is 50, of which a share of 0.25 adds 12.5.
        joint->_reactionForce += FromSolver(native->GetReactionForce(1.0f / substepSeconds)) * share;
        joint->_reactionTorque += native->GetReactionTorque(1.0f / substepSeconds) * share;
    }
}

void JointSet::BreakOverloaded() {
    // Handlers may add or remove joints, which would upset a walk over _joints. So the broken ones
    // are gathered first and held by Ref, which shows when one has gone.
    std::vector<Ref<Joint>> broken;
    for (Joint* joint : _joints) {
        // A needed body that was never set only keeps the joint waiting; one that was set and is
        // gone breaks it. A load equal to its limit still holds.
        const bool isOrphaned = joint->NeedsConnectedBody() && joint->_connected.WasSet() && !joint->_connected;
        if (isOrphaned || joint->_isTorn || Length(joint->_reactionForce) > joint->BreakForce ||
            std::abs(joint->_reactionTorque) > joint->BreakTorque) {
            broken.emplace_back(joint);
        }
    }
    for (const Ref<Joint>& joint : broken) {
        if (joint && !joint->IsMarkedForDestruction()) joint->Object().Send(&Component::OnJointBreak, joint);
        DestroyComponentNow(joint);
    }
}

}  // namespace engine::physics
