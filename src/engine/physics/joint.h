#pragma once

#include <limits>

#include "engine/scene/component.h"

class b2Joint;

namespace engine {

class RigidBody;

namespace physics {
class Body;
class JointSet;
struct JointEnds;
}  // namespace physics

inline constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

// Ties the body on its own object to a connected body; it is inert while either is missing. It breaks when its load
// passes a limit, or when the connected body is destroyed: its object hears OnJointBreak, then the joint is destroyed.
// A joint's public fields are read before every step.
class Joint : public Component {
public:
    float BreakForce = kUnbreakable;
    float BreakTorque = kUnbreakable;

    Ref<RigidBody> ConnectedBody() const { return _connected; }
    // Takes the two bodies as they stand for the joint's rest pose: put them in place first.
    void SetConnectedBody(Ref<RigidBody> body);
    // Whether the two bodies still collide; off at first.
    bool CollidesConnected() const { return _collidesConnected; }
    void SetCollidesConnected(bool collides);

    // The load of the last step.
    Vec2 ReactionForce() const { return _reactionForce; }
    float ReactionTorque() const { return _reactionTorque; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint() = default;

    // The solver's joint is made again before the next step.
    void Rebuild() { _needsRebuild = true; }
    // Its own angle minus the connected body's, wrapped.
    float AngleFromConnected() const;

private:
    friend class physics::JointSet;

    virtual bool NeedsConnectedBody() const { return true; }
    virtual void MeasureRestPose() {}
    virtual b2Joint* Create(const physics::JointEnds& ends) = 0;
    virtual void Tune(b2Joint& /*joint*/) const {}

    Ref<RigidBody> _connected;
    b2Joint* _joint = nullptr;
    Vec2 _reactionForce{};
    float _reactionTorque = 0.0f;
    bool _collidesConnected = false;
    bool _needsRebuild = false;
    bool _isTorn = false;
};

// A joint that acts at a point on each body, given in that body's object's local space.
class AnchoredJoint : public Joint {
public:
    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);
    Vec2 ConnectedAnchor() const { return _connectedAnchor; }
    // Also turns the automatic configuration off.
    void SetConnectedAnchor(Vec2 anchor);
    // While on, as at first, setting the anchor or the connected body puts the connected anchor where the anchor is.
    bool AutoConfiguresConnectedAnchor() const { return _autoConfigures; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);

protected:
    void MeasureRestPose() override;

private:
    void ApplyAnchors();
    virtual void OnAnchorsChanged() {}

    Vec2 _anchor{};
    Vec2 _connectedAnchor{};
    bool _autoConfigures = true;
};

struct JointMotor {
    // Degrees a second, counter-clockwise.
    float Speed = 0.0f;
    float MaxTorque = 10000.0f;
};

struct AngleLimits {
    float Min = 0.0f;
    float Max = 0.0f;
};

// A pin. The joint angle, the limits and the motor all measure its own body against the connected one.
class HingeJoint final : public AnchoredJoint {
public:
    bool UseLimits = false;
    AngleLimits Limits{};
    bool UseMotor = false;
    JointMotor Motor{};

    // Its own angle minus the connected body's in the rest pose.
    float ReferenceAngle() const { return _referenceAngle; }
    // How far it has turned from there, wrapped.
    float JointAngle() const;

private:
    void MeasureRestPose() override;
    b2Joint* Create(const physics::JointEnds& ends) override;
    void Tune(b2Joint& joint) const override;

    float _referenceAngle = 0.0f;
};

// A weld. It keeps the angle that the bodies had when an anchor or the connected body was last set.
class FixedJoint final : public AnchoredJoint {
private:
    void MeasureRestPose() override;
    void OnAnchorsChanged() override;
    b2Joint* Create(const physics::JointEnds& ends) override;

    float _referenceAngle = 0.0f;
};

// A sprung axle. The joint sits on the hull, with its anchor at the axle; the connected body is the wheel. A negative
// motor speed drives to the right.
class WheelJoint final : public AnchoredJoint {
public:
    float Frequency = 2.0f;
    float DampingRatio = 0.7f;
    bool UseMotor = false;
    JointMotor Motor{};

    // The direction in which the wheel travels, in the hull's local space; 90 is upright.
    float SuspensionAngle() const { return _suspensionAngle; }
    void SetSuspensionAngle(float degrees);

private:
    b2Joint* Create(const physics::JointEnds& ends) override;
    void Tune(b2Joint& joint) const override;

    float _suspensionAngle = 90.0f;
};

// A spring that pulls a point of its body toward a point in the world. It needs no connected body.
class TargetJoint final : public Joint {
public:
    Vec2 Target{};
    // While on, the target is put where the anchor is whenever the joint takes hold.
    bool AutoConfigureTarget = true;
    float MaxForce = 1000.0f;
    float Frequency = 5.0f;
    float DampingRatio = 1.0f;

    // In its object's local space.
    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);

private:
    bool NeedsConnectedBody() const override { return false; }
    b2Joint* Create(const physics::JointEnds& ends) override;
    void Tune(b2Joint& joint) const override;

    Vec2 _anchor{};
};

// Holds two bodies, with limited strength, in the relative pose in which code last put them.
class RelativeJoint final : public Joint {
public:
    float MaxForce = 10000.0f;
    float MaxTorque = 10000.0f;
    // The share of the error that each pass of the solver takes out.
    float CorrectionScale = 0.3f;

private:
    b2Joint* Create(const physics::JointEnds& ends) override;
    void Tune(b2Joint& joint) const override;
};

}  // namespace engine
