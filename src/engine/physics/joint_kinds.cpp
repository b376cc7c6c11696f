/*
 * Makes and tunes the Box2D joint behind each kind of joint. Create settles the anchors, axes and
 * reference angles, so a change to those needs a rebuild; Tune writes the public fields into a
 * joint that already exists, bringing strengths, speeds and angles into range first. Each Tune
 * casts to the type that the same class's Create made, so the two must change together. Angles are
 * degrees on this side and radians on Box2D's.
 */
#include <box2d/box2d.h>

#include "engine/physics/joint.h"
#include "engine/physics/solver/body.h"
#include "engine/physics/solver/joint_set.h"
#include "engine/physics/solver/units.h"

namespace engine {
namespace {

using physics::JointEnds;
using physics::kMaxStrength;
using physics::Limited;
using physics::Positive;
using physics::ToSolver;

constexpr float kMaxFrequency = 1000.0f;
constexpr float kMaxDampingRatio = 1000.0f;
constexpr float kFullTurn = 360.0f;

// Box2D does not wrap angles, and would undo every full turn that lies between two bodies. This gives the reference
// angle, in radians, whole turns away from `reference`, that puts the joint's angle nearest to `home`.
float UnwoundReference(const JointEnds& ends, float reference, float home = 0.0f) {
    const float apart = (ends.Own.Native()->GetAngle() - ends.Connected->Native()->GetAngle()) * kRadToDeg;
    // Box2D's joint angle is `apart` minus this result. With the bodies 730 degrees apart and both
    // other values 0, the wrapped difference is 10 and the result 720, so the joint stands at 10
    // instead of 730.
    return (apart - home - DeltaAngle(home, apart - reference)) * kDegToRad;
}

template <typename Definition>
b2Joint* JoinAtAnchors(Definition& definition, const AnchoredJoint& joint, const JointEnds& ends) {
    // The connected body is A and the joint's own is B, because Box2D measures B's angle against
    // A's, just as AngleFromConnected does. Box2D bodies have no scale, hence Unscaled.
    definition.localAnchorA = ToSolver(ends.Connected->Unscaled(joint.ConnectedAnchor()));
    definition.localAnchorB = ToSolver(ends.Own.Unscaled(joint.Anchor()));
    return ends.Join(definition, *ends.Connected, ends.Own);
}

template <typename Native>
void TuneMotor(Native& joint, bool isOn, JointMotor motor) {
    joint.EnableMotor(isOn);
    // The speed keeps its sign, which is the direction of the turn; the torque is only a strength.
    joint.SetMotorSpeed(Limited(motor.Speed, physics::kMaxSpin) * kDegToRad);
    joint.SetMaxMotorTorque(Positive(motor.MaxTorque, kMaxStrength));
}

// A stiffness holds only for the masses that it was worked out from, so this is done before every step.
template <typename Native>
void TuneSpring(Native& joint, float frequency, float dampingRatio) {
    float stiffness = 0.0f;
    float damping = 0.0f;
    // Box2D works out the damping from the frequency as well, so at a frequency of 0 there is
    // neither stiffness nor damping, whatever the ratio.
    b2LinearStiffness(stiffness, damping, Positive(frequency, kMaxFrequency), Positive(dampingRatio, kMaxDampingRatio),
                      joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

// Box2D asserts that the lower limit is not above the upper one. A Min of 30 with a Max of -400
// comes out as -360 to 30.
AngleLimits Ordered(AngleLimits limits) {
    const float first = Limited(limits.Min, kFullTurn);
    const float second = Limited(limits.Max, kFullTurn);
    return {std::min(first, second), std::max(first, second)};
}

}  // namespace

// Wrapped, so a reference of 170 and a present angle of -170 give 20, not -340.
float HingeJoint::JointAngle() const { return DeltaAngle(_referenceAngle, AngleFromConnected()); }

void HingeJoint::MeasureRestPose() {
    AnchoredJoint::MeasureRestPose();
    _referenceAngle = AngleFromConnected();
}

b2Joint* HingeJoint::Create(const JointEnds& ends) {
    const AngleLimits limits = Ordered(Limits);
    b2RevoluteJointDef definition;
    // The middle of the limits is home, so the joint starts on the turn that suits them. With
    // limits 0 to 270, a reference of 0 and the bodies 200 apart, it starts at 200; a home of 0
    // would start it at -160, outside the limits.
    definition.referenceAngle = UnwoundReference(ends, _referenceAngle, 0.5f * (limits.Min + limits.Max));
    return JoinAtAnchors(definition, *this, ends);
}

void HingeJoint::Tune(b2Joint& joint) const {
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    const AngleLimits limits = Ordered(Limits);
    hinge.EnableLimit(UseLimits);
    hinge.SetLimits(limits.Min * kDegToRad, limits.Max * kDegToRad);
    TuneMotor(hinge, UseMotor, Motor);
}

void FixedJoint::MeasureRestPose() {
    AnchoredJoint::MeasureRestPose();
    // A new connected body arrives here, a moved anchor through ApplyAnchors; both have to take
    // the angle afresh.
    OnAnchorsChanged();
}

void FixedJoint::OnAnchorsChanged() { _referenceAngle = AngleFromConnected(); }

b2Joint* FixedJoint::Create(const JointEnds& ends) {
    b2WeldJointDef definition;
    definition.referenceAngle = UnwoundReference(ends, _referenceAngle);
    return JoinAtAnchors(definition, *this, ends);
}

void WheelJoint::SetSuspensionAngle(float degrees) {
    if (physics::Assign(*this, "angle", _suspensionAngle, degrees)) Rebuild();
}

b2Joint* WheelJoint::Create(const JointEnds& ends) {
    b2WheelJointDef definition;
    // The ends are the other way round than in JoinAtAnchors: Box2D fixes the axis in body A,
    // which has to be the hull. The motor then turns B, the wheel, against it.
    definition.localAnchorA = ToSolver(ends.Own.Unscaled(Anchor()));
    definition.localAnchorB = ToSolver(ends.Connected->Unscaled(ConnectedAnchor()));
    definition.localAxisA = ToSolver(DirectionOf(_suspensionAngle));
    return ends.Join(definition, ends.Own, *ends.Connected);
}

void WheelJoint::Tune(b2Joint& joint) const {
    auto& wheel = static_cast<b2WheelJoint&>(joint);
    TuneMotor(wheel, UseMotor, Motor);
    TuneSpring(wheel, Frequency, DampingRatio);
}

void TargetJoint::SetAnchor(Vec2 anchor) {
    if (physics::Assign(*this, "anchor", _anchor, anchor)) Rebuild();
}

b2Joint* TargetJoint::Create(const JointEnds& ends) {
    b2MouseJointDef definition;
    definition.bodyA = &ends.Ground;
    definition.bodyB = ends.Own.Native();
    // The ground carries every static collider.
    definition.collideConnected = true;
    // Box2D takes the first target for the anchor.
    definition.target = definition.bodyB->GetWorldPoint(ToSolver(ends.Own.Unscaled(_anchor)));
    // Tune sends this field to Box2D, so an old value left in it would pull the body away from
    // where it was taken hold of.
    if (AutoConfigureTarget) Target = physics::FromSolver(definition.target);
    return ends.World.CreateJoint(&definition);
}

void TargetJoint::Tune(b2Joint& joint) const {
    auto& spring = static_cast<b2MouseJoint&>(joint);
    // A refused target leaves the joint's last one in force, while the settings below still apply.
    if (physics::Accept(*this, "target", Target)) spring.SetTarget(ToSolver(Limited(Target, physics::kWorldLimit)));
    spring.SetMaxForce(Positive(MaxForce, kMaxStrength));
    TuneSpring(spring, Frequency, DampingRatio);
}

// Moving either body by code has the joint made again, and so its offsets measured again.
b2Joint* RelativeJoint::Create(const JointEnds& ends) {
    b2MotorJointDef definition;
    // Takes the offset and the plain difference of the angles from the bodies as they stand. Full
    // turns between them are part of that difference, so no unwound reference is needed.
    definition.Initialize(ends.Connected->Native(), ends.Own.Native());
    return ends.Join(definition, *ends.Connected, ends.Own);
}

void RelativeJoint::Tune(b2Joint& joint) const {
    auto& motor = static_cast<b2MotorJoint&>(joint);
    motor.SetMaxForce(Positive(MaxForce, kMaxStrength));
    motor.SetMaxTorque(Positive(MaxTorque, kMaxStrength));
    // Box2D accepts a factor from 0 to 1 only.
    motor.SetCorrectionFactor(Positive(CorrectionScale, 1.0f));
}

}  // namespace engine
