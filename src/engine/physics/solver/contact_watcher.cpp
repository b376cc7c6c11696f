/*
 * Filters pairs for Box2D, counts which shapes touch and notes how they first met in a step.
 * BeginContact opens a record in the shared TouchList, PreSolve fills it before the solver changes
 * the velocities, and EndContact counts it down. PreSolve also disables contacts on static faces
 * that another static shape hides, which it looks up in the shape index.
 */
#include "engine/physics/solver/contact_watcher.h"

#include <box2d/box2d.h>

#include "engine/physics/solver/shape_index.h"
#include "engine/physics/solver/touch_list.h"

namespace engine::physics {
namespace {

// What slides over a row of frozen blocks catches on their sides, where the solver finds the shallowest way out. Such
// a face cannot really be hit: another block covers it.
bool IsCoveredFace(const ShapeIndex& index, const Shape& block, Vec2 normal, const Shape& mover) {
    constexpr float kMinAlignment = 0.99f;
    constexpr float kProbeDepth = 0.03f;
    if (block.Pieces().size() != 1 || !block.Pieces().front().IsPolygon()) return false;
    const Convex& piece = block.Pieces().front();
    for (int face = 0; face < piece.Count; ++face) {
        if (Cross(normal, piece.Edge(face)) <= 0.0f) continue;
        const Vec2 outward = piece.Normal(face);
        if (Dot(outward, normal) < kMinAlignment) continue;
        const Vec2 along = Perpendicular(outward);
        // The normal points from block to mover. The right face of a 1 by 1 block gives probes at
        // (1.03, 0.03) and (1.03, 0.97). One shape must hold both, so a neighbour over half the
        // face leaves it exposed.
        const Vec2 first = piece.Vertices[face] + (outward + along) * kProbeDepth;
        const Vec2 last = piece.Vertices[face] + piece.Edge(face) + (outward - along) * kProbeDepth;
        bool isCovered = false;
        index.VisitArea({first, first}, ShapeIndex::kSolids, [&](const Shape& cover) {
            isCovered |= cover.IsStatic() && cover.Contains(first) && cover.Contains(last) && cover.MayMeet(mover);
        });
        return isCovered;
    }
    return false;
}

}  // namespace

bool ContactWatcher::ShouldCollide(b2Fixture* a, b2Fixture* b) { return Shape::Of(*a).MayMeet(Shape::Of(*b)); }

void ContactWatcher::BeginContact(b2Contact* contact) {
    // Box2D reports fixtures, not shapes: a collider of two pieces on one floor makes two links,
    // and the shapes have parted once both are gone.
    ++_contacts.FindOrAdd(Shape::Of(*contact->GetFixtureA()), Shape::Of(*contact->GetFixtureB())).Links;
}

void ContactWatcher::EndContact(b2Contact* contact) {
    if (Touch* touch = _contacts.Find(Shape::Of(*contact->GetFixtureA()), Shape::Of(*contact->GetFixtureB()))) {
        --touch->Links;
    }
}

void ContactWatcher::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
    const Shape& a = Shape::Of(*contact->GetFixtureA());
    const Shape& b = Shape::Of(*contact->GetFixtureB());
    Touch* touch = _contacts.Find(a, b);
    const bool needsRecord = touch && !touch->IsFresh;
    if (!needsRecord && !a.IsStatic() && !b.IsStatic()) return;

    b2WorldManifold manifold{};
    contact->GetWorldManifold(&manifold);
    const Vec2 aToB = FromSolver(manifold.normal);
    if ((a.IsStatic() && IsCoveredFace(_index, a, aToB, b)) || (b.IsStatic() && IsCoveredFace(_index, b, -aToB, a))) {
        // Lasts until Box2D next updates the contact, which enables it again. The record stays
        // unfilled, open to another contact of the same pair.
        contact->SetEnabled(false);
        return;
    }
    if (!needsRecord) return;

    // The first sight in a step counts: by the next one the solver has taken the impact out of the velocities.
    const float sign = touch->Shapes[0] == &a ? 1.0f : -1.0f;
    touch->IsFresh = true;
    // Velocity of Shapes[1] as seen from Shapes[0], and normals toward Shapes[0], whichever way
    // Box2D ordered the fixtures.
    touch->RelativeVelocity = sign * FromSolver(contact->GetFixtureB()->GetBody()->GetLinearVelocity() -
                                                contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    touch->PointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < touch->PointCount; ++i) touch->Points[i] = {FromSolver(manifold.points[i]), -sign * aToB};
}

}  // namespace engine::physics
