/*
 * Areas come from counting: a box is split into samplesPerAxis by samplesPerAxis cells, and each
 * cell whose centre lies in the collider adds its whole area. The blade estimates, with or without
 * clipping, share one routine that reports the blade's area, the area covered by targets and the
 * ratio of the two. Callers turn the covered area into a length with the blade's thickness. Cost
 * grows with the square of the sample count: 24 per axis means 576 points, each tested against the
 * blade first.
 */
#include "game/weapons/blades/blade_depth_utils.h"

#include <algorithm>

#include "engine/physics/collider.h"

using engine::Rect;

namespace {

constexpr float kNegligible = 0.000001f;

// Visits the centre of each cell, with the cell's area.
template <typename Visit>
void SampleGrid(const Rect& box, int samplesPerAxis, const Visit& visit) {
    // An empty or inside-out box visits nothing, so its area comes out as zero; a sample count of
    // zero never reaches the division.
    if (samplesPerAxis <= 0 || box.Size().x <= 0.0f || box.Size().y <= 0.0f) return;
    const Vec2 cell = box.Size() / static_cast<float>(samplesPerAxis);
    for (int column = 0; column < samplesPerAxis; ++column) {
        for (int row = 0; row < samplesPerAxis; ++row) {
            // A 2 by 1 box from the origin with 4 samples per axis has cells of 0.5 by 0.25; the
            // first centre is (0.25, 0.125) and stands for an area of 0.125.
            visit(box.Min + cell * (Vec2(column, row) + 0.5f), cell.x * cell.y);
        }
    }
}

// Inside out where the two do not meet.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)}; }

// Null entries are skipped. With no collider left the result is empty, which differs from a box of
// no size.
std::optional<Rect> BoundsAround(BladeDepthUtils::Colliders colliders) {
    std::optional<Rect> all;
    for (const auto& collider : colliders) {
        if (collider) all = all ? all->Union(collider->Bounds()) : collider->Bounds();
    }
    return all;
}

float ShorterSide(const Rect& box) { return std::min(box.Size().x, box.Size().y); }

}  // namespace

float BladeDepthUtils::EstimateBladeDepthUnionGrid(Collider blade, Colliders targets, int samplesPerAxis,
                                                   float& overlapArea, float& bladeArea) {
    return EstimateBladeDepthUnionGridUsingBounds(blade, blade ? blade->Bounds() : Rect(), targets, samplesPerAxis,
                                                  false, overlapArea, bladeArea);
}

float BladeDepthUtils::EstimateBladeDepthUnionGridUsingBounds(Collider blade, Rect bladeBounds, Colliders targets,
                                                              int samplesPerAxis, bool clipToTargets,
                                                              float& overlapArea, float& bladeArea) {
    // Cleared before the early return, so that callers never read areas from an earlier estimate.
    overlapArea = bladeArea = 0.0f;
    const std::optional<Rect> reach = BoundsAround(targets);
    if (!blade || !reach) return 0.0f;
    // Clipping spends the samples where the targets are, but `bladeArea` and the returned share
    // then cover only the clipped part.
    if (clipToTargets) bladeBounds = Intersection(bladeBounds, *reach);

    SampleGrid(bladeBounds, samplesPerAxis, [&](Vec2 sample, float cellArea) {
        if (!blade->ContainsPoint(sample)) return;
        bladeArea += cellArea;
        const auto holdsSample = [sample](const Collider& target) { return target && target->ContainsPoint(sample); };
        // The box test spares most distant samples the test against each target. A sample inside
        // two overlapping targets still counts once.
        if (reach->Contains(sample) && std::ranges::any_of(targets, holdsSample)) overlapArea += cellArea;
    });
    return bladeArea > kNegligible ? engine::Clamp01(overlapArea / bladeArea) : 0.0f;
}

float BladeDepthUtils::EstimateOverlapAreaGrid(Collider a, Collider b, int samplesPerAxis) {
    if (!a || !b) return 0.0f;
    float overlapArea = 0.0f;
    float ownArea = 0.0f;
    // Clipping puts the grid on the box that both share. If their boxes lie apart, it is inside
    // out and the area stays zero.
    EstimateBladeDepthUnionGridUsingBounds(a, a->Bounds(), {&b, 1}, samplesPerAxis, true, overlapArea, ownArea);
    return overlapArea;
}

float BladeDepthUtils::EstimateColliderAreaGrid(Collider collider, int samplesPerAxis,
                                                const std::optional<Rect>& bounds) {
    if (!collider) return 0.0f;
    float area = 0.0f;
    SampleGrid(bounds.value_or(collider->Bounds()), samplesPerAxis, [&](Vec2 sample, float cellArea) {
        if (collider->ContainsPoint(sample)) area += cellArea;
    });
    return area;
}

float BladeDepthUtils::EstimateBladeThickness(Collider collider) {
    return collider ? ShorterSide(collider->Bounds()) : 0.0f;
}

float BladeDepthUtils::DepthOf(float overlapArea, float thickness) {
    // Treats the covered part as a strip as wide as the blade: an area of 0.06 at a thickness of
    // 0.1 is a depth of 0.6.
    return thickness > kNegligible ? overlapArea / thickness : 0.0f;
}

Rect BladeDepthUtils::ComputeBaseBounds(Collider collider, Vec2 currentScale, Vec2 baseScale) {
    if (!collider) return {};
    const Rect bounds = collider->Bounds();
    // Shrinks about the centre: a 3 by 2 box at ratios 1.5 and 1 becomes 2 by 2.
    return Rect::Around(bounds.Center(), bounds.Size() / ScaleRatio(currentScale, baseScale));
}

float BladeDepthUtils::EstimateBladeBaseThickness(Collider collider, Vec2 currentScale, Vec2 baseScale) {
    return ShorterSide(ComputeBaseBounds(collider, currentScale, baseScale));
}

Vec2 BladeDepthUtils::ScaleRatio(Vec2 currentScale, Vec2 baseScale) {
    const auto ratio = [](float current, float base) {
        // The sign is dropped, so a mirrored scale of -1.5 over 1 gives 1.5. A zero base or a
        // vanishing ratio gives 1, which lets callers divide by it.
        const float value = base != 0.0f ? std::abs(current / base) : 1.0f;
        return value < kNegligible ? 1.0f : value;
    };
    return {ratio(currentScale.x, baseScale.x), ratio(currentScale.y, baseScale.y)};
}
