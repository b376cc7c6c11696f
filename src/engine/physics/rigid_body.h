#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Body;
}

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };
// Only drawing is interpolated: game code always sees the pose of the last step.
enum class Interpolation { None, Interpolate };
// No body passes through a static or kinematic one. A continuous body does not pass through dynamic ones either.
enum class CollisionDetection { Discrete, Continuous };

// What a dynamic body may not do. One that is frozen altogether costs the solver nothing.
enum class Constraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr Constraints operator|(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Constraints operator&(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr Constraints operator~(Constraints a) {
    return static_cast<Constraints>(static_cast<int>(Constraints::FreezeAll) & ~static_cast<int>(a));
}
constexpr bool HasAny(Constraints set, Constraints wanted) { return (set & wanted) != Constraints::None; }

// Lets the solver move its object, with the colliders at and below it, while it is active and enabled. The object's
// pose is the body's pose: set it to teleport the body. A value that is not finite is refused and logged, and setting
// the value that it already has costs nothing.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    BodyType Type() const;
    void SetType(BodyType type);
    bool IsDynamic() const { return Type() == BodyType::Dynamic; }
    engine::Constraints Constraints() const;
    void SetConstraints(engine::Constraints constraints);
    bool IsFrozen() const { return Constraints() == engine::Constraints::FreezeAll; }

    float Mass() const;
    void SetMass(float mass);
    // About the centre of mass; follows from the mass and the solid colliders.
    float Inertia() const;
    // From the body's origin along its own axes, unscaled. That of the solid colliders until it is set.
    Vec2 CenterOfMass() const;
    void SetCenterOfMass(Vec2 center);
    Vec2 WorldCenterOfMass() const;

    float LinearDrag() const;
    void SetLinearDrag(float drag);
    float AngularDrag() const;
    void SetAngularDrag(float drag);
    float GravityScale() const;
    void SetGravityScale(float scale);
    // For those of its colliders that have none of their own.
    const PhysicsMaterial& Material() const;
    void SetMaterial(const PhysicsMaterial& material);
    engine::Interpolation Interpolation() const;
    void SetInterpolation(engine::Interpolation interpolation);
    engine::CollisionDetection CollisionDetection() const;
    void SetCollisionDetection(engine::CollisionDetection detection);

    // Not wrapped.
    float Angle() const { return Object().Angle(); }
    // Where this frame will show it: what a camera should follow.
    Vec2 DrawnPosition() const;
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float Speed() const { return Length(Velocity()); }
    // Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Forces add up until the next step; an impulse changes the velocity at once. Only dynamic bodies feel them.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    // The body travels there during the next step, as far as contacts, joints and constraints let it, and is then at
    // rest in that respect. The last call before the step counts.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();

    // For the physics layer itself.
    physics::Body& Solver() const { return *_body; }

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

private:
    std::unique_ptr<physics::Body> _body;
};

}  // namespace engine
