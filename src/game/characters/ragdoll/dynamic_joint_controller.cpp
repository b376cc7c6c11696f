/*
 * Joins the attached object's body to this one on creation, then corrects its angle on physics
 * steps. A failed check in OnCreate logs an error and leaves _attachedRigidbody empty, which also
 * turns the later steps off.
 */
#include "game/characters/ragdoll/dynamic_joint_controller.h"

#include "engine/physics/rigid_body.h"

namespace {

constexpr float kLeastAngleChange = 0.01f;
constexpr float kAllowedDrift = 0.1f;

}  // namespace

void DynamicJointController::OnCreate() {
    if (!attachedObject) {
        Log::Error("DynamicJointController on {}: Attached Object is not assigned!", Name());
        return;
    }
    const Ref<engine::RigidBody> mainBody = Get<engine::RigidBody>();
    if (!mainBody) {
        Log::Error("DynamicJointController on {}: the main object has no 2D rigid body!", Name());
        return;
    }
    _attachedRigidbody = attachedObject->Get<engine::RigidBody>();
    if (!_attachedRigidbody) {
        Log::Error("DynamicJointController on {}: the attached object {} has no 2D rigid body!", Name(),
                   attachedObject->Name);
        return;
    }
    // Frozen axes on either body would work against the weld.
    mainBody->SetConstraints(engine::Constraints::None);
    _attachedRigidbody->SetConstraints(engine::Constraints::None);

    // Turned first, so that the weld holds the angle and does not fight it.
    TurnAttachedBody();
    auto& joint = Object().Add<engine::FixedJoint>();
    joint.BreakForce = breakForce;
    joint.BreakTorque = breakTorque;
    joint.SetConnectedBody(_attachedRigidbody);
}

void DynamicJointController::OnPhysicsStep() {
    if (!_attachedRigidbody) return;
    const bool wasChanged = std::abs(rotationAngle - _lastRotationAngle) > kLeastAngleChange;
    // The difference is taken the short way round: a body at 359.95 degrees with a target of 0 is
    // off by 0.05 and is left alone.
    const bool hasDrifted = std::abs(engine::DeltaAngle(_attachedRigidbody->Angle(), rotationAngle)) > kAllowedDrift;
    if (wasChanged || hasDrifted) TurnAttachedBody();
}

void DynamicJointController::TurnAttachedBody() {
    // Remembered on each turn, so a new one for a changed setting needs rotationAngle to move by
    // more than 0.01 from here.
    _lastRotationAngle = rotationAngle;
    _attachedRigidbody->Object().SetAngle(rotationAngle);
}
