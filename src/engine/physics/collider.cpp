/*
 * Connects a collider component to its physics shape. Setters and object changes only mark the
 * shape as moved, refiltered or reshaped, while the queries ask for its current state and work on
 * that. Enabling enters the shape into the current physics world and disabling takes it out.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/solver/world.h"

namespace engine {
namespace {

using physics::Convex;
using physics::Shape;

std::vector<Vec2> OutlineOf(const Convex& piece) {
    constexpr int kCircleSegments = 32;
    std::vector<Vec2> outline;
    if (piece.IsCircle()) {
        // One step more than there are segments, so the last point comes back to the first and
        // closes the circle.
        for (int i = 0; i <= kCircleSegments; ++i) {
            const float angle = 360.0f * static_cast<float>(i) / kCircleSegments;
            outline.push_back(piece.Vertices[0] + DirectionOf(angle) * piece.Radius);
        }
        return outline;
    }
    outline.assign(piece.Vertices.begin(), piece.Vertices.begin() + piece.Count);
    if (piece.IsPolygon()) outline.push_back(piece.Vertices[0]);
    return outline;
}

}  // namespace

// The shape gets a collider still under construction: BuildPieces is pure virtual and the offset
// unset at this point, so neither may be used until later.
Collider::Collider(Vec2 offset) : _shape(std::make_unique<Shape>(*this)), _offset(offset) { WatchObject(); }

// Defined here because the header only declares Shape, and unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

void Collider::OnEnable() { _shape->Enter(physics::World::Current()); }

void Collider::OnDisable() { _shape->Leave(); }

void Collider::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Pose || change == ObjectChange::Parent) _shape->NoteMoved();
    if (change == ObjectChange::Layer) _shape->Mark(Shape::kRefiltered);
}

void Collider::Reshape() { _shape->Mark(Shape::kReshaped); }

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Reshape();
}

void Collider::SetOffset(Vec2 offset) {
    if (physics::Assign(*this, "offset", _offset, offset)) Reshape();
}

void Collider::SetMaterial(const std::optional<PhysicsMaterial>& material) {
    // A refused material leaves the old one in place; clearing it needs no check.
    if (material && !physics::Accept(*this, "material", Vec2{material->Friction, material->Bounciness})) return;
    if (std::exchange(_material, material) != material) Reshape();
}

Ref<RigidBody> Collider::AttachedBody() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        // The search starts at the collider's own object. A disabled body is passed over, so an
        // enabled one further up can take the collider.
        if (const Ref<RigidBody> body = object->Get<RigidBody>(); body && body->IsEnabled()) return body;
    }
    return {};
}

Rect Collider::Bounds() const { return _shape->Current().Bounds(); }

bool Collider::ContainsPoint(Vec2 point) const { return _shape->Current().Contains(point); }

Vec2 Collider::ClosestPoint(Vec2 point) const {
    const Shape& shape = _shape->Current();
    if (shape.Contains(point)) return point;
    // The centre of the bounds is the answer when there are no pieces to measure, or when the
    // point lies outside the world.
    physics::Gap nearest{.Distance = std::numeric_limits<float>::infinity(), .Point = shape.Bounds().Center()};
    if (!physics::IsInWorld(point)) return nearest.Point;
    for (const Convex& piece : shape.Pieces()) {
        // The point is measured as a circle of radius zero, which lets the gap test between two
        // pieces serve here.
        const physics::Gap gap = MeasureGap(Convex::Circle(point, 0.0f), piece);
        if (gap.Distance < nearest.Distance) nearest = gap;
    }
    return nearest.Point;
}

std::vector<std::vector<Vec2>> Collider::Outlines() const {
    std::vector<std::vector<Vec2>> outlines;
    for (const Convex& piece : _shape->Current().Pieces()) outlines.push_back(OutlineOf(piece));
    return outlines;
}

}  // namespace engine
