#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

namespace physics {
class Shape;
struct Convex;
}  // namespace physics

// A shape that collides or, as a trigger, only reports what overlaps it. It belongs to the nearest body at or above
// its object and is static without one. Sizes, offsets and points are in the object's local space.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    // Without one it uses its body's.
    const std::optional<PhysicsMaterial>& Material() const { return _material; }
    void SetMaterial(const std::optional<PhysicsMaterial>& material);

    Ref<RigidBody> AttachedBody() const;

    // In world space; these also answer while the collider is disabled.
    Rect Bounds() const;
    bool ContainsPoint(Vec2 point) const;
    // A point inside is its own answer.
    Vec2 ClosestPoint(Vec2 point) const;
    // Lines to draw through their points; a closed one ends where it began.
    std::vector<std::vector<Vec2>> Outlines() const;

    // For the physics layer itself. `map` leads from the shape's own space, offset included, to that of the pieces.
    physics::Shape& Solver() const { return *_shape; }
    virtual void BuildPieces(const Affine& map, std::vector<physics::Convex>& pieces) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

protected:
    explicit Collider(Vec2 offset = {});

    void Reshape();

private:
    std::unique_ptr<physics::Shape> _shape;
    std::optional<PhysicsMaterial> _material;
    Vec2 _offset{};
    bool _isTrigger = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1.0f, 1.0f}, Vec2 offset = {});

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    void BuildPieces(const Affine& map, std::vector<physics::Convex>& pieces) const override;

private:
    Vec2 _size{1.0f, 1.0f};
};

// Stays round under an uneven scale, following the larger axis.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {});

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void BuildPieces(const Affine& map, std::vector<physics::Convex>& pieces) const override;

private:
    float _radius = 0.5f;
};

// A box whose two shorter sides are half circles. The size is that of the whole.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(Vec2 size = {0.5f, 1.0f}, Vec2 offset = {});

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    void BuildPieces(const Affine& map, std::vector<physics::Convex>& pieces) const override;

private:
    Vec2 _size{0.5f, 1.0f};
};

// One filled outline for each path: convex or not, wound either way. A path without area collides with nothing.
class PolygonCollider final : public Collider {
public:
    using Path = std::vector<Vec2>;

    explicit PolygonCollider(Path path = {});

    const std::vector<Path>& Paths() const { return _paths; }
    void SetPaths(std::vector<Path> paths);
    // Makes it the only one.
    void SetPath(Path path) { SetPaths({std::move(path)}); }

    void BuildPieces(const Affine& map, std::vector<physics::Convex>& pieces) const override;

private:
    std::vector<Path> _paths;
};

// An open line through its points, solid from both sides. Two edges pass through each other.
class EdgeCollider final : public Collider {
public:
    explicit EdgeCollider(std::vector<Vec2> points = {});

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

    void BuildPieces(const Affine& map, std::vector<physics::Convex>& pieces) const override;

private:
    std::vector<Vec2> _points;
};

}  // namespace engine
