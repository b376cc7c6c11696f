/*
 * Cuts an outline into convex pieces by clipping ears. SplitPolygon turns the outline
 * counter-clockwise, then removes one ear at a time; TryAbsorb merges it into an earlier part
 * where it can, which keeps the number of pieces down. Flat corners go before each search, since
 * cutting an ear can flatten its neighbours.
 */
#include "engine/physics/solver/polygon_split.h"

#include <algorithm>
#include <functional>

namespace engine::physics {
namespace {

using Outline = std::vector<Vec2>;

// A vertex closer than this to the line through its neighbours is no corner.
constexpr float kMinBulge = 0.002f;

struct Corner {
    Vec2 before;
    Vec2 at;
    Vec2 after;

    Corner(const Outline& outline, std::size_t index)
        : before(outline[(index + outline.size() - 1) % outline.size()]),
          at(outline[index]),
          after(outline[(index + 1) % outline.size()]) {}

    float Turn() const { return Cross(at - before, after - at); }
    bool IsFlat() const {
        // Turn is twice the triangle's area, so dividing it by the longest side gives the height
        // over that side. At (0.5, 0.001) between (0, 0) and (1, 0) this is 0.001, hence flat. A
        // repeated point has no turn and is flat too.
        const float longest = std::max({Distance(before, after), Distance(before, at), Distance(at, after)});
        return std::abs(Turn()) <= kMinBulge * longest;
    }
    bool IsConvex() const { return Turn() > 0.0f && !IsFlat(); }
};

// Where the first corner that passes the test is, or the end.
template <typename Test>
Outline::iterator FindCorner(Outline& outline, const Test& test) {
    std::size_t index = 0;
    while (index < outline.size() && !test(Corner(outline, index))) ++index;
    return outline.begin() + static_cast<std::ptrdiff_t>(index);
}

void DropFlatCorners(Outline& outline) {
    while (outline.size() >= 3) {
        const auto flat = FindCorner(outline, std::mem_fn(&Corner::IsFlat));
        if (flat == outline.end()) return;
        outline.erase(flat);
    }
}

bool IsClockwise(const Outline& outline) {
    float area = 0.0f;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return area < 0.0f;
}

bool IsEar(const Corner& corner, const Outline& outline) {
    const std::array vertices{corner.before, corner.at, corner.after};
    const Convex triangle = Convex::Of(vertices);
    return corner.IsConvex() && std::ranges::none_of(outline, [&](Vec2 point) {
               // Points are compared by value, so a vertex that repeats one of the triangle's
               // corners does not spoil the ear; another one on its border does.
               return std::ranges::find(vertices, point) == vertices.end() && triangle.Contains(point);
           });
}

// Grows a part by a triangle that shares one of its edges, when the result is still convex.
bool TryAbsorb(Outline& part, const Corner& ear) {
    if (std::ssize(part) == Convex::kMaxVertices) return false;
    const std::array triangle{ear.before, ear.at, ear.after};
    for (std::size_t side = 0; side < triangle.size(); ++side) {
        Outline grown = part;
        const auto edgeEnd = FindCorner(grown, [&](const Corner& corner) {
            // Both run counter-clockwise, so the shared edge runs backwards in the part. To (0,
            // 0), (1, 0), (1, 1) the ear (1, 1), (0, 1), (0, 0) adds (0, 1) between (1, 1) and (0,
            // 0).
            return corner.at == triangle[side] && corner.before == triangle[(side + 1) % 3];
        });
        if (edgeEnd == grown.end()) continue;
        grown.insert(edgeEnd, triangle[(side + 2) % 3]);
        // The copy is thrown away if a corner turns inward or goes flat, so a part that refuses
        // the ear stays as it was.
        if (FindCorner(grown, std::not_fn(&Corner::IsConvex)) != grown.end()) return false;
        part = std::move(grown);
        return true;
    }
    return false;
}

}  // namespace

void SplitPolygon(Outline outline, std::vector<Convex>& pieces) {
    if (IsClockwise(outline)) std::ranges::reverse(outline);
    std::vector<Outline> parts;
    for (DropFlatCorners(outline); outline.size() >= 3; DropFlatCorners(outline)) {
        const auto tip = FindCorner(outline, [&outline](const Corner& corner) { return IsEar(corner, outline); });
        if (tip == outline.end()) break;
        // Holds copies of its points, so it outlives the erase of the tip below.
        const Corner ear(outline, tip - outline.begin());
        if (std::ranges::none_of(parts, [&ear](Outline& part) { return TryAbsorb(part, ear); })) {
            parts.push_back({ear.before, ear.at, ear.after});
        }
        outline.erase(tip);
    }
    for (const Outline& part : parts) pieces.push_back(Convex::Of(part));
}

}  // namespace engine::physics
