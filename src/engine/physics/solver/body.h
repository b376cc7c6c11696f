#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigid_body.h"

class b2Body;
class b2Joint;

namespace engine::physics {

class Shape;
class World;

struct Pose {
    Vec2 Position{};
    float Angle = 0.0f;

    bool operator==(const Pose&) const = default;
};

// The solver's side of a RigidBody. What the game sets lives here, in the game's units, and is handed to Box2D before
// each step; so it outlasts the b2Body, which exists only while the component runs.
class Body {
public:
    explicit Body(RigidBody& component) : Component(component) {}

    // The body that moves this very object, if any.
    static Body* On(const SceneObject& object);

    RigidBody& Component;
    // Call MarkDirty after changing one of these.
    BodyType Type = BodyType::Dynamic;
    engine::Constraints Constraints = engine::Constraints::None;
    float Mass = 1.0f;
    std::optional<Vec2> CustomCenter;
    // These are read before every step.
    float LinearDrag = 0.0f;
    float AngularDrag = 0.05f;
    float GravityScale = 1.0f;
    engine::Interpolation Interpolation = engine::Interpolation::None;
    CollisionDetection Detection = CollisionDetection::Discrete;
    Vec2 Force{};
    float Torque = 0.0f;
    std::optional<Vec2> WantedPosition;
    std::optional<float> WantedAngle;

    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);
    Vec2 Velocity() const { return _velocity; }
    float Spin() const { return _spin; }
    // Takes what its type and constraints allow.
    void SetMotion(Vec2 velocity, float spin);
    bool IsImmobile() const { return ActiveConstraints() == Constraints::FreezeAll; }
    bool MayTurn() const { return !HasAny(ActiveConstraints(), Constraints::FreezeRotation); }
    bool FeelsForces() const { return _world && Type == BodyType::Dynamic && !IsImmobile(); }
    bool IsAwake() const;
    void Wake();
    // Something is about to move it.
    void Stir();
    Vec2 Center();
    float Inertia();

    void Enter(World& world);
    void Leave();
    void MarkDirty();
    void NoteMoved();
    void AddShape(Shape& shape);
    void RemoveShape(Shape& shape);

    // Null while it is not simulated.
    b2Body* Native() const { return _native; }
    bool IsStatic() const { return _isStatic; }
    // From its object's local space to the solver's, which knows no scale.
    Vec2 Unscaled(Vec2 local) const;
    const Affine& LocalToWorld() const { return _localToWorld; }

    // A sync comes in two halves, with the shapes' between them.
    void SyncPose();
    void SyncSettings();
    void BeforeStep();
    // True when the step moved it.
    bool AfterStep();
    bool IsInterpolating() const;
    // Between the last two steps, 1 being the last; none when code has put the object somewhere else since.
    std::optional<Pose> DrawnPose(float alpha) const;
    void WriteToObject();

private:
    friend class World;

    bool Start();
    void Teleport(Pose pose);
    void SetPose(const Pose& pose);
    void MeasureShapes();
    void ApplyMass();
    void ApplyPositionLock();
    Vec2 CenterAsMeasured() const { return CustomCenter.value_or(_shapeCenter); }
    float InertiaAsMeasured() const;
    engine::Constraints ActiveConstraints() const;

    World* _world = nullptr;
    b2Body* _native = nullptr;
    b2Joint* _positionLock = nullptr;
    std::vector<Shape*> _shapes;
    PhysicsMaterial _material;

    Vec2 _velocity{};
    float _spin = 0.0f;
    Pose _pose;
    Pose _previousPose;
    // What the object showed when the two last agreed; under a parent it differs from _pose by rounding.
    Pose _objectPose;
    Affine _localToWorld;
    Affine _scale;

    Vec2 _shapeCenter{};
    float _inertiaPerMass = 1.0f;
    float _smallestExtent = 1.0f;

    bool _isStatic = false;
    // A kinematic body counts as static until it first moves: else a floor would tie all that lies on it into one
    // island, in which nothing sleeps while anything stirs.
    bool _isStirred = false;
    bool _isDirty = false;
    bool _isMovedByCode = false;
    bool _isWaitingForWrite = false;
};

}  // namespace engine::physics
