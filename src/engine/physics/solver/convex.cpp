/*
 * Does the geometry of convex pieces: ray casts against circles, segments and polygons, moments of
 * area, and gaps measured with b2Distance. CastRay settles a start inside a piece itself, so the
 * helpers for circles and polygons can count on a start outside. CastConvex repeats MeasureGap
 * along the way until the gap closes. Directions must have unit length, or the distances come out
 * wrong.
 */
#include "engine/physics/solver/convex.h"

#include <utility>

#include <box2d/b2_distance.h>

#include "engine/physics/solver/units.h"

namespace engine::physics {
namespace {

std::optional<Gap> CastRayAtCircle(Vec2 origin, Vec2 direction, float distance, const Convex& circle) {
    const Vec2 toCenter = circle.Vertices[0] - origin;
    const float aside = Cross(direction, toCenter);
    if (std::abs(aside) > circle.Radius) return std::nullopt;
    // Goes back from the point nearest the centre by half the chord. From (0, 0) along x, a circle
    // of radius 5 at (5, 3) is 3 aside, so the hit lies at 5 - 4 = 1.
    const float travelled = Dot(direction, toCenter) - std::sqrt(circle.Radius * circle.Radius - aside * aside);
    if (travelled < 0.0f || travelled > distance) return std::nullopt;
    const Vec2 point = origin + direction * travelled;
    return Gap{travelled, point, Normalized(point - circle.Vertices[0])};
}

std::optional<Gap> CastRayAtSegment(Vec2 origin, Vec2 direction, float distance, const Convex& segment) {
    const Vec2 toStart = segment.Vertices[0] - origin;
    const float slant = Cross(direction, segment.Edge(0));
    if (slant == 0.0f) return std::nullopt;
    const float travelled = Cross(toStart, segment.Edge(0)) / slant;
    const float along = Cross(toStart, direction) / slant;
    if (travelled < 0.0f || travelled > distance || along < 0.0f || along > 1.0f) return std::nullopt;
    // The sign of slant tells which side the ray comes from, so the normal faces back against it.
    return Gap{travelled, origin + direction * travelled, segment.Normal(0) * -Sign(slant)};
}

std::optional<Gap> CastRayAtPolygon(Vec2 origin, Vec2 direction, float distance, const Convex& polygon) {
    // Clips the ray to the inner side of each edge in turn. From (-2, 0.5) along x, the unit
    // square is entered at 2 and left at 3. Depth and inward both carry the edge's length, which
    // cancels in the quotient.
    float enter = 0.0f;
    float leave = distance;
    int face = -1;
    for (int i = 0; i < polygon.Count; ++i) {
        const float depth = Cross(polygon.Edge(i), origin - polygon.Vertices[i]);
        const float inward = Cross(polygon.Edge(i), direction);
        if (depth < 0.0f && inward <= 0.0f) return std::nullopt;
        if (inward < 0.0f) {
            leave = std::min(leave, -depth / inward);
        } else if (depth < 0.0f && -depth / inward >= enter) {
            enter = -depth / inward;
            face = i;
        }
    }
    if (face < 0 || enter > leave) return std::nullopt;
    return Gap{enter, origin + direction * enter, polygon.Normal(face)};
}

}  // namespace

Convex Convex::Circle(Vec2 center, float radius) { return {.Vertices = {center}, .Count = 1, .Radius = radius}; }

Convex Convex::Of(std::span<const Vec2> vertices) {
    Convex piece;
    for (const Vec2& vertex : vertices) piece.Vertices.at(piece.Count++) = vertex;
    return piece;
}

Convex Convex::Moved(const Affine& pose) const {
    Convex moved = *this;
    for (int i = 0; i < Count; ++i) moved.Vertices[i] = pose.Point(Vertices[i]);
    return moved;
}

Convex Convex::Core() const {
    Convex core = *this;
    if (std::exchange(core.Inset, 0.0f) == 0.0f) return core;
    Vec2 before = Normal(Count - 1);
    for (int i = 0; i < Count; ++i) {
        const Vec2 after = Normal(i);
        // Slides the corner along its bisector so that both sides move in by Inset: with 0.1, the
        // corner (1, 0) of a unit square goes to (0.9, 0.1). Normals come from the unshrunk piece,
        // because core changes during the loop.
        core.Vertices[i] -= (before + after) * (Inset / (1.0f + Dot(before, after)));
        before = after;
    }
    return core;
}

Rect Convex::Bounds() const {
    Rect bounds{Vertices[0], Vertices[0]};
    for (int i = 1; i < Count; ++i) bounds = bounds.Union({Vertices[i], Vertices[i]});
    return bounds.Grown(Radius);
}

bool Convex::Contains(Vec2 point) const {
    // A segment holds no point; the border of a circle or polygon counts as inside.
    if (!IsPolygon()) return IsCircle() && LengthSquared(point - Vertices[0]) <= Radius * Radius;
    for (int i = 0; i < Count; ++i) {
        if (Cross(Edge(i), point - Vertices[i]) < 0.0f) return false;
    }
    return true;
}

void AreaMoments::Add(const Convex& piece, Vec2 about) {
    const Vec2 a = piece.Vertices[0] - about;
    if (piece.IsCircle()) {
        const float area = kPi * piece.Radius * piece.Radius;
        Area += area;
        First += area * a;
        Second += area * (0.5f * piece.Radius * piece.Radius + LengthSquared(a));
    }
    // A fan of triangles around the first vertex; a circle or segment has none. The unit square
    // about its own corner gives Area 1, First (0.5, 0.5) and Second 2/3.
    for (int i = 2; i < piece.Count; ++i) {
        const Vec2 b = piece.Vertices[i - 1] - about;
        const Vec2 c = piece.Vertices[i] - about;
        const float area = 0.5f * Cross(b - a, c - a);
        Area += area;
        First += (a + b + c) * (area / 3.0f);
        Second += (LengthSquared(a) + LengthSquared(b) + LengthSquared(c) + LengthSquared(a + b + c)) * (area / 12.0f);
    }
}

Gap MeasureGap(const Convex& from, const Convex& to) {
    std::array<b2Vec2, Convex::kMaxVertices> fromVertices{};
    std::array<b2Vec2, Convex::kMaxVertices> toVertices{};
    std::transform(from.Vertices.begin(), from.Vertices.begin() + from.Count, fromVertices.begin(), ToSolver);
    std::transform(to.Vertices.begin(), to.Vertices.begin() + to.Count, toVertices.begin(), ToSolver);

    b2DistanceInput input{};
    // Radii stay out of the proxies and are taken off below, so circles that overlap give a
    // negative distance. Radii 1 and 2 with centres 5 apart leave 2.
    input.proxyA.Set(fromVertices.data(), from.Count, 0.0f);
    input.proxyB.Set(toVertices.data(), to.Count, 0.0f);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);

    const Vec2 normal = Normalized(FromSolver(output.pointA - output.pointB));
    return {output.distance - from.Radius - to.Radius, FromSolver(output.pointB) + normal * to.Radius, normal};
}

std::optional<Gap> CastRay(Vec2 origin, Vec2 direction, float distance, const Convex& piece) {
    if (piece.Contains(origin)) return Gap{0.0f, origin, -direction};
    if (piece.IsPolygon()) return CastRayAtPolygon(origin, direction, distance, piece);
    if (piece.IsCircle()) return CastRayAtCircle(origin, direction, distance, piece);
    return CastRayAtSegment(origin, direction, distance, piece);
}

// Advances by as much as the gap allows. It stops just short of contact, where the gap still has a direction.
std::optional<Gap> CastConvex(const Convex& moving, Vec2 direction, float distance, const Convex& piece) {
    constexpr float kStandOff = 0.001f;
    constexpr float kMinApproach = 1e-3f;
    constexpr int kMaxAdvances = 20;

    float travelled = 0.0f;
    for (int advance = 0; advance < kMaxAdvances && travelled <= distance; ++advance) {
        const Gap gap = MeasureGap(moving.Moved({.Origin = direction * travelled}), piece);
        if (gap.Normal == Vec2{}) return Gap{travelled, gap.Point, -direction};
        const float approach = -Dot(gap.Normal, direction);
        // Motion along the gap or away from it is a miss, but pieces that already overlap are a
        // hit whichever way they move.
        if (gap.Distance > 0.0f && approach < kMinApproach) break;
        if (gap.Distance <= 2.0f * kStandOff) return Gap{travelled, gap.Point, gap.Normal};
        // The normal's plane separates the two convex pieces, so this much travel cannot pass
        // through. Head-on from a gap of 1 it goes 0.999, and the 0.001 left is within the 0.002
        // that counts as a hit.
        travelled += (gap.Distance - kStandOff) / approach;
    }
    return std::nullopt;
}

}  // namespace engine::physics
