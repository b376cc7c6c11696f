// Taking hold of a body, dragging it and letting it go. Which finger does what is in physical_entity_controls.cpp.

#include "engine/physics/physics.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/interaction/grab/picking.h"
#include "game/interaction/tools/grabbed.h"

using engine::Constraints;
using Game::Core::PhysicalEntity2D;

namespace {

// With a jointMaxForce of 10000 the joint starts at 1000, so a fresh hold does not pull at full
// strength.
constexpr float kInitialForceShare = 0.1f;
constexpr float kMinFrequency = 0.01f;
constexpr float kMinRampTime = 0.0001f;
constexpr float kMinProbeLength = 0.001f;

Vec2 ScaleSigns(const SceneObject& object) {
    return {engine::Sign(object.LocalScale().x), engine::Sign(object.LocalScale().y)};
}

}  // namespace

void PhysicalEntityControls::Pick(Vec2 point, int fingerId) {
    const Ref<engine::Collider> collider = PickCollider(point, pickMask);
    if (!collider) return;

    entity = collider->GetInParent<PhysicalEntity2D>();
    const Ref<engine::RigidBody> body = collider->AttachedBody();
    _holdingTool = Grabbed();
    // The entity is null here when the collider belongs to none, and the tool is called all the
    // same.
    if (_holdingTool) _holdingTool->Grab(entity);

    // The tool's Grab has run in between, so the collider is tested again. A block on the grid
    // gets no joint: it is forgotten without a call to the tool's Release.
    if (!collider || IsOnGridBlock(*collider)) {
        ClearHold();
    } else if (entity && body) {
        AttachJoint(*entity, *body, point, fingerId);
    }
}

void PhysicalEntityControls::UpdateGrab(Ref<PhysicalEntity2D> physicalEntity2D, Ref<engine::RigidBody> rb) {
    if (!physicalEntity2D || !rb) return;
    // A joint left enabled would pin its object to the world for good.
    ReleaseBody();
    // AttachJoint overwrites the joint, the body and the saved interpolation, so ReleaseBody must
    // be done with the old ones by now.
    AttachJoint(*physicalEntity2D, *rb, _worldPos, _setPrimaryFingerId);
}

void PhysicalEntityControls::AttachJoint(const PhysicalEntity2D& owner, engine::RigidBody& body, Vec2 point,
                                         int fingerId) {
    HasGrab = true;
    _grabbedBody = body;
    _savedInterpolation = body.Interpolation();
    body.SetInterpolation(engine::Interpolation::Interpolate);

    _joint = body.Object().GetOrAdd<engine::TargetJoint>();
    _joint->AutoConfigureTarget = false;
    _joint->DampingRatio = engine::Clamp01(jointDamping);
    _joint->Frequency = std::max(jointFrequency, kMinFrequency);
    _forceRampTimer = 0.0f;
    RampForce(0.0f);
    HoldAt(owner, point, fingerId);
    // A joint reused from an earlier hold still carries its old anchor and target. Enabled before
    // HoldAt has set both, it would pull towards the old point.
    _joint->SetEnabled(true);
}

void PhysicalEntityControls::HoldAt(const PhysicalEntity2D& owner, Vec2 point, int fingerId) {
    // A frozen position would keep the joint from moving the body. The owner's other constraints
    // stay.
    _grabbedBody->SetConstraints(owner.constraints & ~Constraints::FreezePosition);
    _grabbedScaleSign = ScaleSigns(_grabbedBody->Object());
    _localAnchor = _grabbedBody->Object().InverseTransformPoint(point);
    _joint->SetAnchor(_localAnchor);
    // Anchor and target start at the same point, so the body is not pulled until the finger moves.
    _joint->Target = GrabPointWorld = _desiredTargetWorld = point;

    EndGesture();
    _primaryFingerId = fingerId;
    _secondaryFingerId = kNoFinger;
}

void PhysicalEntityControls::Drag() {
    if (!entity || !_grabbedBody || !_joint || !_joint->IsEnabled()) return;

    FollowMirroring();
    // This needs the anchor already corrected by FollowMirroring, or the point would lie on the
    // wrong side of a mirrored body.
    GrabPointWorld = _grabbedBody->Object().TransformPoint(_localAnchor);
    const Vec2 limited = LimitByObstacles(_desiredTargetWorld);
    _joint->Target = engine::Lerp(_joint->Target, limited, 1.0f - std::exp(-targetLerp * Time::Delta()));
    if (_forceRampTimer < forceRampTime) RampForce(Time::Delta());
}

// The anchor is mirrored along with the body, which would jump unless that is undone.
void PhysicalEntityControls::FollowMirroring() {
    const Vec2 signs = ScaleSigns(_grabbedBody->Object());
    if (signs == _grabbedScaleSign) return;
    // The product of the signs is -1 only on an axis that has flipped. From (1, 1) to (-1, 1), an
    // anchor of (0.3, 0.2) becomes (-0.3, 0.2), which the mirrored scale puts back on the same
    // side.
    _localAnchor *= signs * _grabbedScaleSign;
    _grabbedScaleSign = signs;
    _joint->SetAnchor(_localAnchor);
}

Vec2 PhysicalEntityControls::LimitByObstacles(Vec2 wanted) {
    const float distance = engine::Distance(GrabPointWorld, wanted);
    // So short a way gives no reliable direction. The damage switch stays as the last probe left
    // it.
    if (distance < kMinProbeLength) return wanted;

    const Vec2 direction = (wanted - GrabPointWorld) / distance;
    // With an offset of 0.1 and a wanted point 2 units away, the ray covers 0.1 to 2.1. An
    // obstacle at 1.5 stops the target at 1.4.
    const Vec2 origin = GrabPointWorld + direction * raycastOffset;
    const SceneObject& held = entity->Object();
    for (const auto& hit : engine::physics::RaycastAll(origin, direction, distance, {.Mask = obstacleMask})) {
        const SceneObject& object = hit.Collider->Object();
        // The entity's own parts and ancestors do not block it. The grabbed body is compared
        // separately, because UpdateGrab can take one outside the entity.
        if (object.IsWithin(held) || held.IsWithin(object) || &object == &_grabbedBody->Object()) continue;
        entity->DisableDamageAfterHit();
        return hit.Point - direction * raycastOffset;
    }
    entity->EnableDamage();
    return wanted;
}

void PhysicalEntityControls::RampForce(float seconds) {
    _forceRampTimer += seconds;
    const float progress = _forceRampTimer / std::max(forceRampTime, kMinRampTime);
    // After 0.02 s of a 0.08 s ramp the progress is 0.25, which gives 3250 out of 10000.
    _joint->MaxForce = engine::Lerp(kInitialForceShare * jointMaxForce, jointMaxForce, progress);
}

void PhysicalEntityControls::ReleaseBody() {
    // Either may already be gone, as when the joint has broken, so each is tested by itself.
    if (_joint) _joint->SetEnabled(false);
    if (_grabbedBody) _grabbedBody->SetInterpolation(_savedInterpolation);
}

void PhysicalEntityControls::Release() {
    ReleaseBody();
    if (entity && _grabbedBody) {
        // A rotor rides on its vehicle's body, and knows nothing of the vehicle's freeze.
        const Ref<PhysicalEntity2D> owner = _grabbedBody->Get<PhysicalEntity2D>();
        _grabbedBody->SetConstraints((owner ? owner : entity)->constraints);
    }

    if (_holdingTool && entity) {
        _holdingTool->Release(entity);
    } else if (_holdingTool) {
        // The entity no longer exists, so there is nothing to hand to the tool's Release.
        _holdingTool->Lose();
    }
    ClearHold();
}

// This only forgets the hold. The joint, constraints and interpolation have to be put back before
// it, while the references still exist.
void PhysicalEntityControls::ClearHold() {
    HasGrab = false;
    entity = nullptr;
    _grabbedBody = nullptr;
    _joint = nullptr;
    _grabbedScaleSign = Vec2(1.0f);
    _primaryFingerId = _secondaryFingerId = kNoFinger;
    EndGesture();
}
