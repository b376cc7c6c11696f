/*
 * Mirrors a collider as Box2D fixtures and as pieces in world space for queries. Mark gathers
 * changes as flags and Sync settles them together: it rebuilds on a reshape or when the owner or
 * the map to it differs, and otherwise only places the pieces again. _localPieces lie in the
 * owner's frame, or in the world's without one; _pieces and _bounds lie in the world's. Fixtures
 * get the shrunken cores, while Contains works on whole pieces.
 */
#include "engine/physics/solver/shape.h"

#include <functional>
#include <utility>

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/solver/units.h"
#include "engine/physics/solver/world.h"

namespace engine::physics {
namespace {

constexpr float kMaxFriction = 1000.0f;

Body* NearestBody(const SceneObject& start) {
    for (const SceneObject* object = &start; object; object = object->Parent()) {
        if (Body* body = Body::On(*object)) return body;
    }
    return nullptr;
}

// Far from the origin, rounding can collapse an edge.
bool HasAllEdges(const Convex& piece) {
    for (int i = 0; i < piece.Count; ++i) {
        // A circle's one edge runs from its vertex to itself, so its normal is zero by nature.
        if (piece.Normal(i) == Vec2{}) return piece.IsCircle();
    }
    return true;
}

// b2PolygonShape::Set would weld close vertices, and abort when too few remain.
b2PolygonShape PolygonOf(const Convex& piece) {
    b2PolygonShape polygon;
    polygon.m_count = piece.Count;
    for (int i = 0; i < piece.Count; ++i) {
        polygon.m_vertices[i] = ToSolver(piece.Vertices[i]);
        polygon.m_normals[i] = ToSolver(piece.Normal(i));
        // The mean of the vertices lies inside a convex polygon, though it need not be the centre
        // of its area.
        polygon.m_centroid += ToSolver(piece.Vertices[i] / static_cast<float>(piece.Count));
    }
    return polygon;
}

b2Fixture* CreateFixture(b2Body& body, b2FixtureDef definition, const Convex& piece) {
    const auto create = [&](const b2Shape& shape) {
        definition.shape = &shape;
        return body.CreateFixture(&definition);
    };
    if (piece.IsPolygon()) return create(PolygonOf(piece));
    if (piece.IsCircle()) {
        b2CircleShape circle;
        circle.m_p = ToSolver(piece.Vertices[0]);
        circle.m_radius = piece.Radius;
        return create(circle);
    }
    b2EdgeShape edge;
    edge.SetTwoSided(ToSolver(piece.Vertices[0]), ToSolver(piece.Vertices[1]));
    return create(edge);
}

}  // namespace

Shape::~Shape() {
    for (Shape* other : _ignored) other->_ignored.erase(this);
}

Shape& Shape::Of(b2Fixture& fixture) {
    return *reinterpret_cast<Shape*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void Shape::Enter(World& world) {
    _world = &world;
    _id = world.NextShapeId();
    Mark(kReshaped);
}

void Shape::Leave() {
    Detach();
    std::exchange(_world, nullptr)->Remove(*this);
}

void Shape::Mark(Change change) {
    if (!_world) return;
    // The first change alone registers the shape; later ones just add their flag until Sync clears
    // them all.
    if (_changes == 0) _world->NoteDirty(*this);
    _changes |= change;
}

void Shape::NoteMoved() {
    if (_world && !_world->IsWritingPoses()) Mark(kMoved);
}

void Shape::Sync() {
    // Taken first, so a change that arrives during the work registers anew. The layer must be
    // current before Refilter, since MayMeet reads it when Box2D asks again.
    const int changes = std::exchange(_changes, 0);
    _layer = Collider.Object().Layer();
    if (changes & kRefiltered) {
        _world->NoteChange(_bounds);
        for (b2Fixture* fixture : _fixtures) fixture->Refilter();
        if (_owner) _owner->Wake();
        _world->NoteOverlapCheck(*this);
    }
    if (changes == kRefiltered && !IsStatic()) return;

    Body* owner = NearestBody(Collider.Object());
    Affine map = Collider.Object().LocalToWorld();
    // Only position and angle are taken out, so the owner's scale stays in the map and a new scale
    // rebuilds. A body that just moves leaves the map as it was; without an owner, a move changes
    // it.
    if (owner) map = WorldToPose(owner->Component.Position(), owner->Component.Angle()) * map;
    // Box2D neither wakes what lay on a static body that moves, nor what it moves into.
    const bool wakesNeighbours = !Collider.IsTrigger() && (!owner || owner->IsStatic());
    // The old place is woken here, while _bounds still tells where it is, and the new one after
    // Place.
    if (wakesNeighbours && !_fixtures.empty()) _world->WakeAround(_bounds);
    if ((changes & kReshaped) || owner != _owner || !IsSameMap(map, _map)) Rebuild(owner, map);
    Place();
    if (wakesNeighbours) _world->WakeAround(_bounds);
}

void Shape::Build(const Affine& map) {
    _localPieces.clear();
    Collider.BuildPieces(map * Affine{.Origin = Collider.Offset()}, _localPieces);
    const auto isInReach = [this](Vec2 point) { return _owner ? Length(point) <= kMaxReach : IsInWorld(point); };
    const auto isImpossible = [&](const Convex& piece) {
        // Written as a negation so that a NaN radius is refused as well.
        return !(piece.Radius <= kMaxReach) || !std::ranges::all_of(piece.Vertices, isInReach);
    };
    if (std::erase_if(_localPieces, isImpossible) > 0) LogRefusal(Collider, "shape");
    std::erase_if(_localPieces, std::not_fn(HasAllEdges));
    _pieces = _localPieces;
}

void Shape::Rebuild(Body* owner, const Affine& map) {
    Detach();
    // Comes before _isTrigger changes, so that the index still sees the old kind; Place enters the
    // shape again.
    if (_isTrigger != Collider.IsTrigger()) _world->Index().Remove(*this);
    _isTrigger = Collider.IsTrigger();
    // Must be set before Build and CreateFixtures, which both read it: it decides which limit
    // applies to the vertices, and its material stands in where the collider has none.
    _owner = owner;
    _map = map;
    Build(map);
    if (owner) owner->AddShape(*this);
    if (!_isTrigger) CreateFixtures(owner ? *owner->Native() : _world->Ground());
}

void Shape::CreateFixtures(b2Body& body) {
    const PhysicsMaterial material = Collider.Material().value_or(_owner ? _owner->Material() : PhysicsMaterial{});
    // Density is left at Box2D's zero, so the fixtures bring no mass of their own.
    b2FixtureDef definition;
    definition.friction = Positive(material.Friction, kMaxFriction);
    definition.restitution = Positive(material.Bounciness, 1.0f);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    for (const Convex& piece : _localPieces) {
        const Convex core = piece.Core();
        // A core whose inset collapses an edge gets no fixture, yet the piece still counts for
        // Contains.
        if (HasAllEdges(core)) _fixtures.push_back(CreateFixture(body, definition, core));
    }
    body.SetAwake(true);
}

void Shape::Detach() {
    // Destroying a fixture ends its contacts, and EndContact then looks up this shape, so it must
    // still be alive here.
    for (b2Fixture* fixture : _fixtures) fixture->GetBody()->DestroyFixture(fixture);
    _fixtures.clear();
    if (_owner) std::exchange(_owner, nullptr)->RemoveShape(*this);
}

void Shape::Place() {
    if (_owner) {
        for (std::size_t i = 0; i < _pieces.size(); ++i) _pieces[i] = _localPieces[i].Moved(_owner->LocalToWorld());
    }
    // Noted twice: here for the area it leaves, and after MeasureBounds for the one it takes.
    _world->NoteChange(_bounds);
    MeasureBounds();
    _world->NoteChange(_bounds);
    _world->Index().Update(*this);
    _world->NoteOverlapCheck(*this);
}

void Shape::MeasureBounds() {
    _bounds = _pieces.empty() ? Rect::Around(Collider.Position(), {}) : _pieces.front().Bounds();
    for (std::size_t i = 1; i < _pieces.size(); ++i) _bounds = _bounds.Union(_pieces[i].Bounds());
}

const Shape& Shape::Current() {
    if (_world) {
        _world->Sync();
    } else {
        Build(Collider.Object().LocalToWorld());
        MeasureBounds();
    }
    return *this;
}

void Shape::SetIgnored(Shape& other, bool ignored) {
    if (&Collider.Object() == &other.Collider.Object() || Ignores(other) == ignored) return;
    if (ignored) {
        _ignored.insert(&other);
        other._ignored.insert(this);
    } else {
        _ignored.erase(&other);
        other._ignored.erase(this);
    }
    // One side is enough, and the one that moves is usually the smaller.
    (IsStatic() ? other : *this).Mark(kRefiltered);
}

// Colliders of one object can never meet, so a figure of hundreds keeps no table of its pairs.
bool Shape::Ignores(const Shape& other) const {
    if (&Collider.Object() == &other.Collider.Object()) return true;
    return !_ignored.empty() && !other._ignored.empty() && _ignored.contains(const_cast<Shape*>(&other));
}

bool Shape::MayMeet(const Shape& other) const {
    // Equal owners also cover two shapes without a body, so these never meet each other.
    return _owner != other._owner && !_world->AreLayersIgnored(_layer, other._layer) && !Ignores(other);
}

bool Shape::IsStatic() const { return !_owner || _owner->IsStatic(); }

bool Shape::Contains(Vec2 point) const {
    return _bounds.Contains(point) &&
           std::ranges::any_of(_pieces, [point](const Convex& piece) { return piece.Contains(point); });
}

bool Shape::Touches(const Shape& other) const {
    // Growing one side by the whole gap is enough to miss no pair. Cores 0.015 apart touch; at
    // 0.03 they do not.
    if (!_bounds.Grown(kTouchGap).Overlaps(other._bounds)) return false;
    for (const Convex& piece : _pieces) {
        const Convex core = piece.Core();
        for (const Convex& otherPiece : other._pieces) {
            if (MeasureGap(core, otherPiece.Core()).Distance <= kTouchGap) return true;
        }
    }
    return false;
}

}  // namespace engine::physics
