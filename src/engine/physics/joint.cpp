/*
 * Keeps the settings of a joint and its place in the current world's joint set. Setters never
 * touch the solver's joint: they store the value, measure the rest pose where it depends on it,
 * and flag the joint for Rebuild.
 */
#include "engine/physics/joint.h"

#include <utility>

#include "engine/physics/solver/world.h"

namespace engine {

void Joint::OnEnable() { physics::World::Current().Joints().Add(*this); }

void Joint::OnDisable() { physics::World::Current().Joints().Remove(*this); }

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    if (body == _connected) return;
    if (body && &body->Object() == &Object()) {
        physics::LogRefusal(*this, "connection to its own body");
        return;
    }
    _connected = body;
    // Must follow the assignment, as the overrides measure against the new body.
    MeasureRestPose();
    Rebuild();
}

void Joint::SetCollidesConnected(bool collides) {
    if (std::exchange(_collidesConnected, collides) != collides) Rebuild();
}

float Joint::AngleFromConnected() const {
    return DeltaAngle(_connected ? _connected->Angle() : 0.0f, Object().Angle());
}

void AnchoredJoint::SetAnchor(Vec2 anchor) {
    if (physics::Assign(*this, "anchor", _anchor, anchor)) ApplyAnchors();
}

void AnchoredJoint::SetConnectedAnchor(Vec2 anchor) {
    // Has to come before ApplyAnchors, which would otherwise measure over the anchor just given.
    _autoConfigures = false;
    if (physics::Assign(*this, "anchor", _connectedAnchor, anchor)) ApplyAnchors();
}

void AnchoredJoint::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    if (std::exchange(_autoConfigures, autoConfigure) != autoConfigure && autoConfigure) ApplyAnchors();
}

void AnchoredJoint::ApplyAnchors() {
    // The qualified call skips the overrides, so moving a hinge's anchor leaves its reference
    // angle alone.
    AnchoredJoint::MeasureRestPose();
    OnAnchorsChanged();
    Rebuild();
}

void AnchoredJoint::MeasureRestPose() {
    if (!_autoConfigures || !ConnectedBody()) return;
    _connectedAnchor = ConnectedBody()->Object().InverseTransformPoint(Object().TransformPoint(_anchor));
}

}  // namespace engine
