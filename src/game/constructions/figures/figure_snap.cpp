/*
 * Works out grid positions and right angles, and applies them to a whole figure through its root
 * object.
 */
#include "game/constructions/figures/figure_snap.h"

#include "engine/physics/rigid_body.h"
#include "game/constructions/blocks/block_view.h"
#include "game/entities/blocks/block_hierarchy.h"

namespace {

constexpr Vec2 kGridSize{1.0f, 1.0f};
constexpr Vec2 kGridOffset{0.5f, 0.5f};
constexpr float kLowestCenter = -3.5f;

}  // namespace

// Cell centres lie on halves: (2.3, -0.2) gives (2.5, -0.5).
Vec2 SnapPositionToGrid(Vec2 position) { return engine::SnapToGrid(position, kGridSize, kGridOffset); }

float SnapAngle(float angle) {
    const auto turnTo = [angle](float snapped) { return std::abs(engine::DeltaAngle(angle, snapped)); };
    // The difference is taken around the circle, so 350 gives 0, being 10 away. At 45 the tie goes
    // to 0.
    return std::ranges::min({0.0f, 90.0f, 180.0f, 270.0f}, {}, turnTo);
}

void SnapFigure(BlockView& root, const BlockList& blocks) {
    if (const auto body = root.Body()) body->SetVelocity({});
    SceneObject& object = root.Object();
    // No angle moves a lone block, so it takes the first.
    object.SetPose(SnapPositionToGrid(object.Position()), IsFigureRoot(object) ? SnapAngle(object.Angle()) : 0.0f);

    // Starting at the floor level means the figure is only ever raised: a lowest block at -5.5
    // lifts it by 2, one at 0.5 by nothing.
    float lowest = kLowestCenter;
    for (const Ref<BlockView>& block : blocks) {
        if (block) lowest = std::min(lowest, block->Position().y);
    }
    object.SetPosition(object.Position() + Vec2(0.0f, kLowestCenter - lowest));
}
