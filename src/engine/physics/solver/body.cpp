#include "engine/physics/solver/body.h"

#include <utility>

#include <box2d/box2d.h>

#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "engine/physics/solver/units.h"
#include "engine/physics/solver/world.h"

namespace engine::physics {

Body* Body::On(const SceneObject& object) {
    const RigidBody* body = object.Get<RigidBody>();
    return body && body->Solver()._native ? &body->Solver() : nullptr;
}

void Body::SetMaterial(const PhysicsMaterial& material) {
    if (material == _material) return;
    _material = material;
    for (Shape* shape : _shapes) shape->Mark(Shape::kReshaped);
}

void Body::Enter(World& world) {
    _world = &world;
    world.Add(*this);
    MarkDirty();
}

void Body::Leave() {
    if (_native) {
        _world->Joints().Release(*_native);
        // Newest first, which is how Box2D lists the fixtures.
        while (!_shapes.empty()) {
            _shapes.back()->Mark(Shape::kReshaped);
            _shapes.back()->Detach();
        }
        _world->Native().DestroyBody(std::exchange(_native, nullptr));
        _positionLock = nullptr;
    }
    std::exchange(_world, nullptr)->Remove(*this);
}

void Body::MarkDirty() {
    if (_world && !std::exchange(_isDirty, true)) _world->NoteDirty(*this);
}

void Body::NoteMoved() {
    if (!_world) return;
    if (_world->IsWritingPoses()) {
        _world->QueueWrite(*this);
    } else {
        _isMovedByCode = true;
        MarkDirty();
    }
}

void Body::AddShape(Shape& shape) {
    _shapes.push_back(&shape);
    MarkDirty();
}

void Body::RemoveShape(Shape& shape) {
    EraseOnce(_shapes, &shape);
    MarkDirty();
}

Vec2 Body::Unscaled(Vec2 local) const { return Limited(_scale.Vector(local), kMaxReach); }

Vec2 Body::Center() {
    if (_world) _world->Sync();
    return CenterAsMeasured();
}

float Body::Inertia() {
    if (_world) _world->Sync();
    return InertiaAsMeasured();
}

float Body::InertiaAsMeasured() const {
    return Mass * (_inertiaPerMass + LengthSquared(CenterAsMeasured() - _shapeCenter));
}

// A second body on an object waits until the first is gone.
bool Body::Start() {
    if (Component.Get<RigidBody>().Get() != &Component) return false;
    const b2BodyDef definition;
    _native = _world->Native().CreateBody(&definition);
    _isStatic = true;
    for (const Ref<Collider>& collider : Component.GetAllInChildren<Collider>()) collider->Solver().Mark(Shape::kMoved);
    return true;
}

void Body::SyncPose() {
    const bool isNew = !_native;
    if (isNew && !Start()) return;
    SceneObject& object = Component.Object();
    if (!IsInWorld(object.Position()) || !IsFinite(object.Angle())) {
        LogRefusal(Component, "pose");
        object.SetPose(_pose.Position, _pose.Angle);
    }
    const Pose pose{object.Position(), object.Angle()};
    const Affine scale = WorldToPose(pose.Position, pose.Angle) * object.LocalToWorld();
    const bool isMoved = isNew || pose != _objectPose;
    if (isMoved || !IsSameMap(scale, _scale)) _world->Joints().Release(*_native);
    _scale = scale;
    if (isMoved && IsInWorld(pose.Position)) Teleport(pose);
}

void Body::Teleport(Pose pose) {
    // Far from zero a float is too coarse to turn by a little.
    constexpr float kMaxUnwrappedAngle = 3600.0f;
    _objectPose = pose;
    if (!(std::abs(pose.Angle) <= kMaxUnwrappedAngle)) pose.Angle = WrapAngle180(pose.Angle);
    _previousPose = pose;
    SetPose(pose);
    _native->SetTransform(ToSolver(pose.Position), pose.Angle * kDegToRad);
    _native->SetAwake(true);
    for (Shape* shape : _shapes) shape->Mark(Shape::kMoved);
}

void Body::SetPose(const Pose& pose) {
    _pose = pose;
    _localToWorld = Affine::From(pose.Position, pose.Angle, Vec2(1.0f));
}

void Body::SyncSettings() {
    _isDirty = false;
    _isMovedByCode = false;
    if (!_native) return;
    _isStatic = IsImmobile() || (Type == BodyType::Kinematic && !_isStirred);
    const b2BodyType movingType = Type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    const b2BodyType type = _isStatic ? b2_staticBody : movingType;
    if (type != _native->GetType()) {
        _native->SetType(type);
        // Makes Box2D look for the contacts that SetType dropped before the next step, not after it.
        _native->SetTransform(_native->GetPosition(), _native->GetAngle());
        _previousPose = _pose;
    }
    _native->SetFixedRotation(!MayTurn());
    MeasureShapes();
    ApplyMass();
    ApplyPositionLock();
}

// Without a solid shape it keeps what it had, so that a collider turned trigger does not change how the body turns.
void Body::MeasureShapes() {
    AreaMoments moments;
    std::optional<Rect> bounds;
    Vec2 about{};
    for (const Shape* shape : _shapes) {
        if (shape->IsTrigger()) continue;
        for (const Convex& piece : shape->LocalPieces()) {
            if (!bounds) about = piece.Vertices[0];
            bounds = piece.Bounds().Union(bounds.value_or(piece.Bounds()));
            moments.Add(piece, about);
        }
    }
    if (!bounds || moments.Area <= 0.0f) return;
    const Vec2 center = moments.First / moments.Area;
    _shapeCenter = about + center;
    _inertiaPerMass = std::max(moments.Second / moments.Area - LengthSquared(center), kMinSize * kMinSize);
    _smallestExtent = std::min(bounds->Size().x, bounds->Size().y);
}

// Box2D works the mass out anew, from densities of zero, after most changes to a body.
void Body::ApplyMass() {
    // It wants the inertia about the origin and takes the offset's share off again; something must survive rounding.
    constexpr float kMinShare = 1e-4f;
    const Vec2 center = CenterAsMeasured();
    const float offsetShare = Mass * LengthSquared(center);
    const b2MassData data{Mass, ToSolver(center), std::max(InertiaAsMeasured(), offsetShare * kMinShare) + offsetShare};
    _native->SetMassData(&data);
}

// Box2D can only freeze rotation. A position is held by a pin, one axis by a rail.
void Body::ApplyPositionLock() {
    b2World& world = _world->Native();
    if (_positionLock) world.DestroyJoint(std::exchange(_positionLock, nullptr));
    const engine::Constraints frozen = ActiveConstraints() & Constraints::FreezePosition;
    if (_isStatic || frozen == Constraints::None) return;

    b2RevoluteJointDef pin;
    b2WheelJointDef rail;
    pin.Initialize(&_world->Ground(), _native, _native->GetWorldCenter());
    rail.Initialize(&_world->Ground(), _native, _native->GetWorldCenter(),
                    ToSolver(frozen == Constraints::FreezePositionX ? kUp : kRight));
    b2JointDef& lock = frozen == Constraints::FreezePosition ? static_cast<b2JointDef&>(pin) : rail;
    lock.collideConnected = true;
    _positionLock = world.CreateJoint(&lock);
}

}  // namespace engine::physics
