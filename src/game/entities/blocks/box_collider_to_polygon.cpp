/*
 * Outlines a set of boxes with a single polygon collider on the same object. The exact route
 * collects the corners of each box and wraps them into a convex hull by gift wrapping, while the
 * simple one only unites the bounds. `MainBlock` gathers the boxes below it once on start, and
 * later calls rebuild from that stored list.
 */
#include "game/entities/blocks/box_collider_to_polygon.h"

#include "engine/physics/collider.h"

namespace {

// Compared with a squared length, so points less than 1e-5 apart count as one.
constexpr float kSamePointDistanceSquared = 1e-10f;

bool IsSamePoint(Vec2 a, Vec2 b) { return engine::LengthSquared(a - b) < kSamePointDistanceSquared; }

// The point that has no other to its left as seen from `current`; of several in line, the farthest.
Vec2 NextHullPoint(const std::vector<Vec2>& points, Vec2 current) {
    // The first point may be `current` itself; the loop then swaps it for the first point that
    // differs.
    Vec2 candidate = points.front();
    for (const Vec2& point : points) {
        if (IsSamePoint(point, current)) continue;
        // Positive when `point` lies left of the line from `current` to `candidate`. From (1, 1)
        // with candidate (0, 1), the point (1, 0) gives 1 and takes over; (0, 0) then gives -1 and
        // is passed by.
        const float side = BoxColliderToPolygon::CrossProduct(current, candidate, point);
        const bool isFarther = engine::Distance(point, current) > engine::Distance(candidate, current);
        if (IsSamePoint(candidate, current) || side > 0.0f || (side == 0.0f && isFarther)) candidate = point;
    }
    return candidate;
}

}  // namespace

void BoxColliderToPolygon::GeneratePolygonFromBoxes(const Boxes& boxColliders) {
    // An existing polygon keeps its old path in this case.
    if (boxColliders.empty()) {
        Log::Warning("The list of box colliders is empty or null");
        return;
    }
    std::vector<Vec2> corners;
    for (const auto& box : boxColliders) {
        if (box) AddBoxPoints(corners, *box);
    }
    Object().GetOrAdd<engine::PolygonCollider>().SetPath(SimplifyPoints(corners));
}

void BoxColliderToPolygon::GenerateSimplePolygonFromBoxes(const Boxes& boxColliders) {
    std::optional<engine::Rect> all;
    for (const auto& box : boxColliders) {
        if (box) all = all ? all->Union(box->Bounds()) : box->Bounds();
    }
    if (!all) return;
    const auto [min, max] = *all;
    Object().GetOrAdd<engine::PolygonCollider>().SetPath({min, {min.x, max.y}, max, {max.x, min.y}});
}

void BoxColliderToPolygon::AddBoxPoints(std::vector<Vec2>& points, const engine::BoxCollider& box) {
    // Only the bounds are read, so a tilted box adds the corners of its upright envelope.
    const auto [min, max] = box.Bounds();
    points.insert(points.end(), {{min.x, max.y}, max, {max.x, min.y}, min});
}

std::vector<Vec2> BoxColliderToPolygon::SimplifyPoints(const std::vector<Vec2>& points) {
    if (points.size() < 3) return points;
    const Vec2 start = *std::ranges::min_element(points, {}, [](Vec2 point) { return point.x; });
    std::vector<Vec2> hull{start};
    do {
        // The size limit ends the walk even if it never meets the start again. It leaves room for
        // each point plus the repeated start: the four corners of one box give five entries.
        hull.push_back(NextHullPoint(points, hull.back()));
    } while (!IsSamePoint(hull.back(), start) && hull.size() <= points.size());
    return hull;
}

void MainBlock::OnStart() {
    boxColliders = GetAllInChildren<engine::BoxCollider>();
    Object().GetOrAdd<BoxColliderToPolygon>().GeneratePolygonFromBoxes(boxColliders);
}

void MainBlock::GeneratePolygon() {
    // Does nothing until the outliner exists, which `OnStart` sees to. Boxes added since then
    // count only if they are put into `boxColliders`.
    if (const auto outliner = Get<BoxColliderToPolygon>()) outliner->GeneratePolygonFromBoxes(boxColliders);
}
