#pragma once

#include <span>

#include "game/prelude.h"

// Estimates areas by testing the centres of a square grid of cells against colliders. A missing collider has no area.
class BladeDepthUtils {
public:
    using Collider = Ref<engine::Collider>;
    using Colliders = std::span<const Collider>;

    // The share of the blade that lies in any of the targets.
    static float EstimateBladeDepthUnionGrid(Collider blade, Colliders targets, int samplesPerAxis, float& overlapArea,
                                             float& bladeArea);
    // The same within `bladeBounds`, which may be cut down to the box around the targets.
    static float EstimateBladeDepthUnionGridUsingBounds(Collider blade, engine::Rect bladeBounds, Colliders targets,
                                                        int samplesPerAxis, bool clipToTargets, float& overlapArea,
                                                        float& bladeArea);
    static float EstimateOverlapAreaGrid(Collider a, Collider b, int samplesPerAxis);
    static float EstimateColliderAreaGrid(Collider collider, int samplesPerAxis,
                                          const std::optional<engine::Rect>& bounds = {});

    // The shorter side of its bounds.
    static float EstimateBladeThickness(Collider collider);
    // How far a blade of that thickness has to be in to cover that area.
    static float DepthOf(float overlapArea, float thickness);

    // The bounds, and their shorter side, that the collider would have at its base scale.
    static engine::Rect ComputeBaseBounds(Collider collider, Vec2 currentScale, Vec2 baseScale);
    static float EstimateBladeBaseThickness(Collider collider, Vec2 currentScale, Vec2 baseScale);
    // For each axis, and never zero.
    static Vec2 ScaleRatio(Vec2 currentScale, Vec2 baseScale);
};
