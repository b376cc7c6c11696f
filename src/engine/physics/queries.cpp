/*
 * Answers ray, sweep and overlap questions about colliders in two stages: the shape index offers
 * candidates for an area or a line, then the layer mask and exact tests on the convex pieces
 * decide. Each search gets the index through SyncedIndex, which syncs the world first, so changes
 * made since the last step count. A shape with several pieces is reported once, with its nearest
 * hit where a hit is asked for. Lists are sorted at the end, so the order in which the index
 * visits shapes does not show.
 */
#include "engine/physics/queries.h"

#include "engine/core/state.h"
#include "engine/physics/collider.h"
#include "engine/physics/solver/world.h"

namespace engine::physics {
namespace {

// Longer than any scene, short enough for floats.
constexpr float kMaxTravel = 1e4f;

// A direction of unit length and a distance that can be computed with; both are zero where there is no direction.
struct Travel {
    // Must stay declared before `distance`, whose initializer reads it: members are initialized in
    // the order of declaration.
    Vec2 direction;
    float distance;

    // An unlimited distance comes down to kMaxTravel here. Left infinite, it would make Offset()
    // give NaN for the y of direction (1, 0), as infinity times 0 is not a number.
    Travel(Vec2 wantedDirection, float wantedDistance)
        : direction(Normalized(Limited(wantedDirection, kWorldLimit))),
          distance(direction == Vec2{} ? 0.0f : Positive(wantedDistance, kMaxTravel)) {}

    Vec2 Offset() const { return direction * distance; }
    // The box moves without turning, so its first and last places bound the whole path. A circle
    // of radius 1 that goes 5 to the right from (0, 0) sweeps (-1, -1) to (6, 1).
    Rect Sweep(const Rect& area) const { return area.Union({area.Min + Offset(), area.Max + Offset()}); }
};

struct RayBuffer {
    std::vector<Travel> travels;
    std::vector<Rect> boxes;
};

const ShapeIndex& SyncedIndex() {
    World& world = World::Current();
    world.Sync();
    return world.Index();
}

ShapeIndex::Kinds KindsOf(Filter filter) { return filter.IncludeTriggers ? ShapeIndex::kBoth : ShapeIndex::kSolids; }

template <typename Visit>
void VisitArea(const Rect& area, Filter filter, const Visit& visit) {
    // An area that is not finite finds nothing, and the index is not asked.
    if (!IsFinite(area.Min) || !IsFinite(area.Max)) return;
    SyncedIndex().VisitArea(area, KindsOf(filter), [&](const Shape& shape) {
        if (filter.Mask.Contains(shape.Layer()) && shape.Bounds().Overlaps(area)) visit(shape);
    });
}

// Equal distances fall back on the order of the colliders, which makes the result of a tie
// repeatable.
bool IsNearer(const Hit& a, const Hit& b) {
    return a.Distance != b.Distance ? a.Distance < b.Distance : a.Collider < b.Collider;
}

void KeepNearer(Hit& nearest, const Hit& hit) {
    // An unset Hit has distance 0 and would beat every real one, so whether `nearest` was set is
    // asked before the distances are compared.
    if (hit && (!nearest || IsNearer(hit, nearest))) nearest = hit;
}

template <typename Cast>
Hit NearestHit(const Shape& shape, const Cast& cast) {
    // Stays unset, and so false, when the cast misses every piece.
    Hit nearest;
    for (const Convex& piece : shape.Pieces()) {
        if (const std::optional<Gap> gap = cast(piece)) {
            KeepNearer(nearest, {shape.Collider, gap->Point, gap->Normal, gap->Distance});
        }
    }
    return nearest;
}

template <typename Report>
void TraceRay(Vec2 origin, const Travel& travel, Filter filter, const Report& report) {
    // An origin outside the world reports nothing, so callers have to clear their results
    // themselves beforehand.
    if (!IsInWorld(origin)) return;
    const auto cast = [&](const Convex& piece) { return CastRay(origin, travel.direction, travel.distance, piece); };
    SyncedIndex().VisitLine(origin, origin + travel.Offset(), KindsOf(filter), [&](const Shape& shape) {
        if (!filter.Mask.Contains(shape.Layer())) return;
        if (const Hit hit = NearestHit(shape, cast)) report(hit);
    });
}

Hit Sweep(const Convex& moving, Travel travel, const Shape& shape) {
    return NearestHit(shape, [&](const Convex& piece) {
        return CastConvex(moving, travel.direction, travel.distance, piece.Core());
    });
}

bool AreStrangers(const Shape& shape, const Shape& other) {
    // Two shapes without an owner would compare as equal; the first test keeps them from passing
    // for parts of one body.
    return (!shape.Owner() || shape.Owner() != other.Owner()) && !shape.Ignores(other);
}

}  // namespace

Hit Raycast(Vec2 origin, Vec2 direction, float distance, Filter filter) {
    Hit nearest;
    TraceRay(origin, {direction, distance}, filter, [&nearest](const Hit& hit) { KeepNearer(nearest, hit); });
    return nearest;
}

std::vector<Hit> RaycastAll(Vec2 origin, Vec2 direction, float distance, Filter filter) {
    std::vector<Hit> results;
    RaycastAll(origin, direction, distance, filter, results);
    return results;
}

void RaycastAll(Vec2 origin, Vec2 direction, float distance, Filter filter, std::vector<Hit>& results) {
    results.clear();
    TraceRay(origin, {direction, distance}, filter, [&results](const Hit& hit) { results.push_back(hit); });
    std::ranges::sort(results, IsNearer);
}

void RaycastAllFrom(Vec2 origin, std::span<const Vec2> directions, float distance, Filter filter,
                    std::vector<std::vector<Hit>>& results) {
    // A hit lies on its shape, so a ray cannot hit a shape whose bounds, widened for rounding, miss the ray's box.
    constexpr float kRounding = 1e-3f;
    // Done before the early return, so old hits never survive a call. Clearing the inner lists one
    // by one, rather than the outer one, keeps the memory they have grown.
    results.resize(directions.size());
    for (std::vector<Hit>& hits : results) hits.clear();
    if (!IsInWorld(origin) || directions.empty()) return;

    std::vector<Travel>& travels = State<RayBuffer>().travels;
    std::vector<Rect>& boxes = State<RayBuffer>().boxes;
    travels.clear();
    boxes.clear();
    // Starts as the origin alone and grows to hold the box of every ray. For rays 5 long to the
    // right and up from (0, 0) it ends as (0, 0) to (5, 5); a small shape at (4, 4) is then
    // offered by the index but misses both rays' boxes, so no ray is cast at it.
    Rect area{origin, origin};
    for (const Vec2& direction : directions) {
        const Travel& travel = travels.emplace_back(direction, distance);
        const Vec2 end = origin + travel.Offset();
        area = area.Union(boxes.emplace_back(glm::min(origin, end), glm::max(origin, end)));
    }
    SyncedIndex().VisitArea(area, KindsOf(filter), [&](const Shape& shape) {
        if (!filter.Mask.Contains(shape.Layer())) return;
        const Rect bounds = shape.Bounds().Grown(kRounding);
        // `travels`, `boxes` and `results` run parallel to `directions`, so one index serves them
        // all.
        for (std::size_t i = 0; i < travels.size(); ++i) {
            if (!bounds.Overlaps(boxes[i])) continue;
            const Travel& travel = travels[i];
            const auto cast = [&](const Convex& piece) {
                return CastRay(origin, travel.direction, travel.distance, piece);
            };
            if (const Hit hit = NearestHit(shape, cast)) results[i].push_back(hit);
        }
    });
    for (std::vector<Hit>& hits : results) std::ranges::sort(hits, IsNearer);
}

Hit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, Filter filter) {
    const Travel travel(direction, distance);
    const Convex circle = Convex::Circle(origin, Positive(radius, kMaxTravel));
    Hit nearest;
    VisitArea(travel.Sweep(circle.Bounds()), filter,
              [&](const Shape& shape) { KeepNearer(nearest, Sweep(circle, travel, shape)); });
    return nearest;
}

std::vector<Ref<Collider>> OverlapPoint(Vec2 point, Filter filter) {
    std::vector<Ref<Collider>> results;
    // A ray with no direction has no length either, so it can only hit what holds the point.
    TraceRay(point, {{}, 0.0f}, filter, [&results](const Hit& hit) { results.push_back(hit.Collider); });
    std::sort(results.begin(), results.end());
    return results;
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, Filter filter) {
    std::vector<Ref<Collider>> results;
    OverlapCircle(center, radius, filter, results);
    return results;
}

void OverlapCircle(Vec2 center, float radius, Filter filter, std::vector<Ref<Collider>>& results) {
    const Convex circle = Convex::Circle(center, Positive(radius, kMaxTravel));
    const auto overlaps = [&](const Convex& piece) {
        // A centre inside the piece settles it without measuring a gap. A gap of exactly 0 counts
        // as overlapping.
        return piece.Contains(center) || MeasureGap(circle, piece).Distance <= 0.0f;
    };
    results.clear();
    VisitArea(circle.Bounds(), filter, [&](const Shape& shape) {
        if (std::ranges::any_of(shape.Pieces(), overlaps)) results.emplace_back(shape.Collider);
    });
    std::sort(results.begin(), results.end());
}

void CastCollider(const Collider& collider, Vec2 direction, float distance, Filter filter, std::vector<Hit>& results) {
    const Travel travel(direction, distance);
    const Shape& moving = collider.Solver().Current();
    results.clear();
    VisitArea(travel.Sweep(moving.Bounds()), filter, [&](const Shape& shape) {
        if (!AreStrangers(moving, shape)) return;
        Hit nearest;
        // The pieces move together as one body, so the shortest way that any of them can go before
        // it meets the shape is the collider's own.
        for (const Convex& piece : moving.Pieces()) KeepNearer(nearest, Sweep(piece.Core(), travel, shape));
        if (nearest) results.push_back(nearest);
    });
    std::ranges::sort(results, IsNearer);
}

ChangeMark MarkChanges() { return World::Current().MarkNow(); }

std::optional<std::span<const Rect>> ChangesSince(const ChangeMark& mark) {
    return World::Current().ChangesSince(mark);
}

void OverlapCollider(const Collider& collider, Filter filter, std::vector<Ref<Collider>>& results) {
    const Shape& own = collider.Solver().Current();
    results.clear();
    // Grown because VisitArea drops shapes whose bounds miss the area: a neighbour at rest a
    // hair's breadth away would be lost before Touches could judge it.
    VisitArea(own.Bounds().Grown(kTouchGap), filter, [&](const Shape& shape) {
        if (AreStrangers(own, shape) && own.Touches(shape)) results.emplace_back(shape.Collider);
    });
    std::sort(results.begin(), results.end());
}

}  // namespace engine::physics
