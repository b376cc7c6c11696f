#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/physics/solver/convex.h"
#include "engine/scene/layers.h"

class b2Body;
class b2Fixture;

namespace engine {
class Collider;
}

namespace engine::physics {

class Body;
class World;

// The solver's side of a Collider: its convex pieces, the fixtures made of them, and whom it ignores. A trigger has no
// fixtures, as Box2D would report it only against dynamic bodies.
class Shape {
public:
    // What has happened since the last sync.
    enum Change { kMoved = 1, kReshaped = 2, kRefiltered = 4 };

    explicit Shape(engine::Collider& collider) : Collider(collider) {}
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    ~Shape();

    static Shape& Of(b2Fixture& fixture);

    engine::Collider& Collider;

    void Enter(World& world);
    // Ends its contacts and overlaps, and so runs game code.
    void Leave();
    void Mark(Change change);
    void NoteMoved();
    void Sync();
    // Takes it off its body until the next sync.
    void Detach();
    // Follows its body to where that is now.
    void Place();
    // Brings the pieces up to date, also while the collider is out of the world.
    const Shape& Current();

    void SetIgnored(Shape& other, bool ignored);
    bool Ignores(const Shape& other) const;
    // Whether the two may collide or trigger: on different bodies, and not ignored as a pair or by layer.
    bool MayMeet(const Shape& other) const;

    // The rest is as of the last sync.
    std::uint32_t Id() const { return _id; }
    engine::Layer Layer() const { return _layer; }
    bool IsTrigger() const { return _isTrigger; }
    // Null for a static collider.
    Body* Owner() const { return _owner; }
    bool IsStatic() const;
    const std::vector<Convex>& LocalPieces() const { return _localPieces; }
    const std::vector<Convex>& Pieces() const { return _pieces; }
    const Rect& Bounds() const { return _bounds; }
    bool Contains(Vec2 point) const;
    bool Touches(const Shape& other) const;

private:
    friend class ShapeIndex;
    friend class TouchList;
    friend class World;

    void Build(const Affine& map);
    void Rebuild(Body* owner, const Affine& map);
    void CreateFixtures(b2Body& body);
    void MeasureBounds();

    World* _world = nullptr;
    Body* _owner = nullptr;
    // From the object's local space to the owner's, or to the world.
    Affine _map;
    std::vector<Convex> _localPieces;
    std::vector<Convex> _pieces;
    Rect _bounds;
    std::vector<b2Fixture*> _fixtures;
    // Mutual, and never walked in a way that shows its order.
    std::unordered_set<Shape*> _ignored;

    std::uint32_t _id = 0;
    engine::Layer _layer = Layers::kDefault;
    int _changes = 0;
    int _proxy = -1;
    int _touchCount = 0;
    bool _isTrigger = false;
    bool _needsOverlapCheck = false;
};

}  // namespace engine::physics
