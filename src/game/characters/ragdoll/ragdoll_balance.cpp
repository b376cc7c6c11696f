/*
 * Turns a limb's rigid body toward a target angle, closing part of the gap in each physics step.
 * The target is stored as a world angle or relative to the connected body, and is resolved to a
 * world angle when used. DriveToWorldAngle can take over a single step through a skip flag. Both
 * drives stop when the shared block is set or the link is broken.
 */
#include "game/characters/ragdoll/ragdoll_balance.h"

#include <utility>

#include "engine/physics/physics.h"

namespace {

struct BalanceBlock {
    bool isBlocked = false;
};

}  // namespace

bool RagdollBalance::BlockRagdollBalance() { return engine::State<BalanceBlock>().isBlocked; }

void RagdollBalance::SetBlockRagdollBalance(bool isBlocked) { engine::State<BalanceBlock>().isBlocked = isBlocked; }

bool RagdollBalance::LinkOk() {
    RefreshReferences();
    if (!rb) return false;
    if (role == Role::Body) return HasHangingLimb();
    // The connected body must carry a balance itself, so a hinge to some other object does not
    // count as a link.
    return connected && connected->Get<RagdollBalance>();
}

void RagdollBalance::DriveToWorldAngle(float worldAngle) {
    if (BlockRagdollBalance() || !LinkOk()) return;
    if (std::isnan(worldAngle)) {
        Log::Warning("NaN worldAngle detected in DriveToWorldAngle for {}, using current angle instead", Name());
        worldAngle = rb->Angle();
    }
    rb->MoveRotation(worldAngle);
    // A disabled balance takes no step that would clear the flag, so setting it then would swallow
    // the first pull after enabling.
    if (IsEnabled()) _skipLerpThisFixed = true;
}

void RagdollBalance::SetRestingWorldAngle(float worldDeg) {
    RefreshReferences();
    // The inverse of ResolveTargetWorldAngle: with the connected body at 30, a reference of 10 and
    // a wanted 90, it stores 60 - 10 = 50, which resolves to 10 + 50 + 30 = 90.
    restingAngle = IsRelative() ? engine::DeltaAngle(connected->Angle(), worldDeg) - ReferenceAngle() : worldDeg;
}

void RagdollBalance::OnValidate() {
    RefreshReferences();
    force = std::max(0.0f, force);
}

void RagdollBalance::OnStart() {
    if (!setRestingAngleOnStart || !rb) return;
    if (angleSpace == AngleSpace::Global) {
        restingAngle = rb->Angle();
    } else {
        restingAngle = connected ? hinge->JointAngle() : 0.0f;
    }
}

void RagdollBalance::OnPhysicsStep() {
    // The exchange stands first so that the flag is spent even in a blocked step.
    if (std::exchange(_skipLerpThisFixed, false) || BlockRagdollBalance() || !LinkOk()) return;
    // With a step of 0.02 s, for example, a force of 40 gives 0.8, closing 80% of the gap.
    rb->MoveRotation(engine::LerpAngle(rb->Angle(), ResolveTargetWorldAngle(), force * engine::kPhysicsStepSeconds));
}

void RagdollBalance::RefreshReferences() {
    if (!rb) rb = Get<engine::RigidBody>();
    if (!ragdollRoot) ragdollRoot = Object().Root();
    if (!hinge) hinge = Get<engine::HingeJoint>();
    // Read anew on every call, unlike the references above, so that it empties once the hinge is
    // gone.
    connected = hinge ? hinge->ConnectedBody() : nullptr;
}

bool RagdollBalance::HasHangingLimb() {
    if (_hangingHinge && _hangingHinge->ConnectedBody() == rb) return true;
    for (const Ref<RagdollBalance>& limb : ragdollRoot->GetAllInChildren<RagdollBalance>(Inactive::Include)) {
        _hangingHinge = limb->Get<engine::HingeJoint>();
        if (_hangingHinge && _hangingHinge->ConnectedBody() == rb) return true;
    }
    return false;
}

// With nothing to be relative to, the resting angle counts as a world angle.
bool RagdollBalance::IsRelative() const { return angleSpace == AngleSpace::RelativeToConnected && connected; }

float RagdollBalance::ReferenceAngle() const { return hinge ? hinge->ReferenceAngle() : 0.0f; }

float RagdollBalance::ResolveTargetWorldAngle() const {
    return IsRelative() ? ReferenceAngle() + restingAngle + connected->Angle() : restingAngle;
}
