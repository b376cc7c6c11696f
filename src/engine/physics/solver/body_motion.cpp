#include <utility>

#include <box2d/box2d.h>

#include "engine/core/time.h"
#include "engine/physics/solver/body.h"
#include "engine/physics/solver/shape.h"
#include "engine/physics/solver/units.h"

namespace engine::physics {
namespace {

// The share of its smallest extent that a body may travel in a step before it needs continuous collision. Sweeping
// every body that asks for it would cost ten times as much in a pile.
constexpr float kMaxUnsweptTravel = 1.0f / 3.0f;
// Enough to go from full speed to full speed the other way in one step; more could only overflow.
constexpr float kMaxAcceleration = 2.0f * kMaxSpeed / kPhysicsStepSeconds;
constexpr float kMaxAngularAcceleration = 2.0f * kMaxSpin * kDegToRad / kPhysicsStepSeconds;

Vec2 Constrained(Vec2 velocity, Constraints constraints) {
    return {HasAny(constraints, Constraints::FreezePositionX) ? 0.0f : velocity.x,
            HasAny(constraints, Constraints::FreezePositionY) ? 0.0f : velocity.y};
}

}  // namespace

Constraints Body::ActiveConstraints() const {
    if (Type == BodyType::Dynamic) return Constraints;
    return Type == BodyType::Static ? Constraints::FreezeAll : Constraints::None;
}

bool Body::IsAwake() const { return _native && !_isStatic && _native->IsAwake(); }

void Body::Wake() {
    if (_native && !_isStatic) _native->SetAwake(true);
}

void Body::Stir() {
    if (Type == BodyType::Kinematic && !std::exchange(_isStirred, true)) MarkDirty();
    Wake();
}

void Body::SetMotion(Vec2 velocity, float spin) {
    _velocity = Constrained(Limited(velocity, kMaxSpeed), ActiveConstraints());
    _spin = MayTurn() ? Limited(spin, kMaxSpin) : 0.0f;
    if (_velocity != Vec2{} || _spin != 0.0f) Stir();
    if (!MayTurn()) WantedAngle.reset();
    if (!IsImmobile()) return;
    WantedPosition.reset();
    Force = {};
    Torque = 0.0f;
}

// A wanted pose is reached by velocity, with drag and gravity off, so that contacts and joints keep their say.
void Body::BeforeStep() {
    if (WantedAngle) _spin = Limited(DeltaAngle(_pose.Angle, *WantedAngle) / kPhysicsStepSeconds, kMaxSpin);
    if (WantedPosition) {
        const Vec2 center = FromSolver(_native->GetLocalCenter());
        const Vec2 wantedCenter = *WantedPosition + Rotated(center, _pose.Angle + _spin * kPhysicsStepSeconds);
        const Vec2 travel = wantedCenter - FromSolver(_native->GetWorldCenter());
        _velocity = Constrained(Limited(travel / kPhysicsStepSeconds, kMaxSpeed), ActiveConstraints());
    }
    _native->SetLinearVelocity(ToSolver(_velocity));
    _native->SetAngularVelocity(_spin * kDegToRad);
    _native->SetLinearDamping(WantedPosition ? 0.0f : LinearDrag);
    _native->SetAngularDamping(WantedAngle ? 0.0f : AngularDrag);
    _native->SetGravityScale(WantedPosition ? 0.0f : GravityScale);
    if (Force != Vec2{}) _native->ApplyForceToCenter(ToSolver(Limited(Force, Mass * kMaxAcceleration)), true);
    if (Torque != 0.0f) _native->ApplyTorque(Limited(Torque, InertiaAsMeasured() * kMaxAngularAcceleration), true);
    _native->SetBullet(Detection == CollisionDetection::Continuous &&
                       Length(_velocity) * kPhysicsStepSeconds > _smallestExtent * kMaxUnsweptTravel);
}

bool Body::AfterStep() {
    _velocity = WantedPosition ? Vec2{} : FromSolver(_native->GetLinearVelocity());
    _spin = WantedAngle ? 0.0f : _native->GetAngularVelocity() * kRadToDeg;
    WantedPosition.reset();
    WantedAngle.reset();
    Force = {};
    Torque = 0.0f;

    _previousPose = _pose;
    // An angle that the solver left alone does not go through radians and back.
    const bool hasTurned = _native->GetAngle() != _pose.Angle * kDegToRad;
    const Pose pose{FromSolver(_native->GetPosition()), hasTurned ? _native->GetAngle() * kRadToDeg : _pose.Angle};
    if (pose == _pose) return false;
    SetPose(pose);
    for (Shape* shape : _shapes) shape->Place();
    return true;
}

bool Body::IsInterpolating() const { return Interpolation == Interpolation::Interpolate && _previousPose != _pose; }

std::optional<Pose> Body::DrawnPose(float alpha) const {
    if (!_native || _isMovedByCode) return std::nullopt;
    if (!IsInterpolating()) return _pose;
    return Pose{Lerp(_previousPose.Position, _pose.Position, alpha), Lerp(_previousPose.Angle, _pose.Angle, alpha)};
}

void Body::WriteToObject() {
    SceneObject& object = Component.Object();
    object.SetPose(_pose.Position, _pose.Angle);
    _objectPose = {object.Position(), object.Angle()};
}

}  // namespace engine::physics
