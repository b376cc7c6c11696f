/*
 * Guards the way from game code to the physics::Body that holds the settings and the motion.
 * Setters check and limit a value, store it there, then call MarkDirty when a sync must tell
 * Box2D, and Wake when a sleeping body would otherwise not react. Velocities and impulses go
 * through SetMotion, which applies the constraints, while forces and wanted poses wait in the body
 * for BeforeStep.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/physics/solver/world.h"

namespace engine {
namespace {

using physics::Accept;
using physics::Assign;

// AddForce divides by the mass, so it must stay above zero: SetMass(0) stores 0.0001.
constexpr float kMinMass = 1e-4f;
constexpr float kMaxMass = 1e6f;
constexpr float kMaxDrag = 1e6f;
constexpr float kMaxGravityScale = 1e3f;

}  // namespace

// The body is made before watching begins, since OnObjectChanged uses it.
RigidBody::RigidBody() : _body(std::make_unique<physics::Body>(*this)) { WatchObject(); }

RigidBody::~RigidBody() = default;

// Enter stores the world that Leave later uses without a check, so the two must come in pairs. The
// b2Body itself is made by a later sync.
void RigidBody::OnEnable() { _body->Enter(physics::World::Current()); }

void RigidBody::OnDisable() { _body->Leave(); }

void RigidBody::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Pose || change == ObjectChange::Parent) _body->NoteMoved();
}

BodyType RigidBody::Type() const { return _body->Type; }

void RigidBody::SetType(BodyType type) {
    // The new type is stored before the motion is set again, so that SetMotion works by the new
    // constraints: a body moving at (3, 0) that turns static drops to zero and loses its pending
    // forces.
    if (std::exchange(_body->Type, type) == type) return;
    _body->SetMotion(Velocity(), AngularVelocity());
    _body->MarkDirty();
}

Constraints RigidBody::Constraints() const { return _body->Constraints; }

void RigidBody::SetConstraints(engine::Constraints constraints) {
    if (std::exchange(_body->Constraints, constraints) == constraints) return;
    _body->SetMotion(Velocity(), AngularVelocity());
    _body->MarkDirty();
    _body->Wake();
}

float RigidBody::Mass() const { return _body->Mass; }

void RigidBody::SetMass(float mass) {
    if (!Accept(*this, "mass", mass) || !Assign(*this, "mass", _body->Mass, Clamp(mass, kMinMass, kMaxMass))) return;
    _body->MarkDirty();
    _body->Wake();
}

float RigidBody::Inertia() const { return _body->Inertia(); }

Vec2 RigidBody::CenterOfMass() const { return _body->Center(); }

void RigidBody::SetCenterOfMass(Vec2 center) {
    // An unset CustomCenter equals no value, so the first call gets through even with the centre
    // that the colliders already give.
    if (center == _body->CustomCenter || !Accept(*this, "centre of mass", center)) return;
    _body->CustomCenter = physics::Limited(center, physics::kMaxReach);
    _body->MarkDirty();
    _body->Wake();
}

Vec2 RigidBody::WorldCenterOfMass() const {
    // Read before the position, because its sync may put an impossible pose of the object back.
    const Vec2 center = CenterOfMass();
    return Position() + Rotated(center, Angle());
}

float RigidBody::LinearDrag() const { return _body->LinearDrag; }

void RigidBody::SetLinearDrag(float drag) {
    if (Accept(*this, "drag", drag)) _body->LinearDrag = physics::Positive(drag, kMaxDrag);
}

float RigidBody::AngularDrag() const { return _body->AngularDrag; }

void RigidBody::SetAngularDrag(float drag) {
    if (Accept(*this, "drag", drag)) _body->AngularDrag = physics::Positive(drag, kMaxDrag);
}

float RigidBody::GravityScale() const { return _body->GravityScale; }

void RigidBody::SetGravityScale(float scale) {
    if (scale == _body->GravityScale || !Accept(*this, "gravity scale", scale)) return;
    _body->GravityScale = physics::Limited(scale, kMaxGravityScale);
    // Box2D does not apply gravity to a sleeping body, so one at rest would not notice the new
    // scale.
    _body->Wake();
}

const PhysicsMaterial& RigidBody::Material() const { return _body->Material(); }

void RigidBody::SetMaterial(const PhysicsMaterial& material) {
    if (Accept(*this, "material", Vec2{material.Friction, material.Bounciness})) _body->SetMaterial(material);
}

Interpolation RigidBody::Interpolation() const { return _body->Interpolation; }

void RigidBody::SetInterpolation(engine::Interpolation interpolation) { _body->Interpolation = interpolation; }

CollisionDetection RigidBody::CollisionDetection() const { return _body->Detection; }

void RigidBody::SetCollisionDetection(engine::CollisionDetection detection) { _body->Detection = detection; }

Vec2 RigidBody::DrawnPosition() const {
    const std::optional<physics::Pose> pose = _body->DrawnPose(physics::World::Current().Alpha());
    return pose ? pose->Position : Position();
}

Vec2 RigidBody::Velocity() const { return _body->Velocity(); }

void RigidBody::SetVelocity(Vec2 velocity) {
    if (velocity != Velocity() && Accept(*this, "velocity", velocity)) _body->SetMotion(velocity, AngularVelocity());
}

float RigidBody::AngularVelocity() const { return _body->Spin(); }

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (degreesPerSecond == AngularVelocity() || !Accept(*this, "angular velocity", degreesPerSecond)) return;
    _body->SetMotion(Velocity(), degreesPerSecond);
}

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
    // A parent's creation hook may throw a child whose body has yet to have its own.
    const bool isAboutToJoin = IsEnabled() && Object().IsActive() && IsDynamic() && !IsActiveAndEnabled();
    if (!Accept(*this, "force", force) || !(_body->FeelsForces() || isAboutToJoin)) return;
    if (mode == ForceMode::Impulse) {
        _body->SetMotion(Velocity() + force / Mass(), AngularVelocity());
    } else {
        _body->Force += force;
    }
}

void RigidBody::AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!Accept(*this, "force", force) || !Accept(*this, "point", worldPoint) || !_body->FeelsForces()) return;
    AddForce(force, mode);
    // The lever arm from the centre of mass gives the turn: a force of (0, 3) applied 2 to the
    // right of it gives a torque of 6.
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), force), mode);
}

void RigidBody::AddTorque(float torque, ForceMode mode) {
    if (!Accept(*this, "torque", torque) || !_body->FeelsForces()) return;
    if (mode == ForceMode::Impulse) {
        // Torque over inertia is in radians: 1 over 2 adds 0.5 radians, about 28.6 degrees, a
        // second.
        _body->SetMotion(Velocity(), AngularVelocity() + torque / Inertia() * kRadToDeg);
    } else {
        _body->Torque += torque;
    }
}

void RigidBody::MovePosition(Vec2 position) {
    // A wish stored while disabled would outlast Leave and pull the body along once it is enabled
    // again.
    if (!Accept(*this, "position", position) || !IsActiveAndEnabled() || _body->IsImmobile()) return;
    _body->WantedPosition = position;
    // Wakes the body and ends the time in which a kinematic one counts as static, without which it
    // would not travel.
    _body->Stir();
}

void RigidBody::MoveRotation(float degrees) {
    if (!Accept(*this, "angle", degrees) || !IsActiveAndEnabled() || !_body->MayTurn()) return;
    _body->WantedAngle = degrees;
    _body->Stir();
}

bool RigidBody::IsAwake() const { return _body->IsAwake(); }

void RigidBody::WakeUp() { _body->Wake(); }

}  // namespace engine
