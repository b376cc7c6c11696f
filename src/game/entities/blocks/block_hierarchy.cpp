/*
 * Answers questions about welded figures by walking the object tree and counting block views,
 * going no further than the answer needs.
 */
#include "game/entities/blocks/block_hierarchy.h"

#include "engine/physics/rigid_body.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"

namespace {

// Stops looking once it has counted to `limit`.
int CountUpTo(const SceneObject& object, int limit) {
    int count = object.Get<BlockView>() ? 1 : 0;
    // Each child gets only what is left of the limit. With a limit of 2, a block whose first child
    // is a block counts 1 + 1 and skips the other children.
    for (int i = 0; i < object.ChildCount() && count < limit; ++i) count += CountUpTo(object.Child(i), limit - count);
    return count;
}

}  // namespace

int CountBlockViews(const SceneObject& object) { return CountUpTo(object, std::numeric_limits<int>::max()); }

bool IsFigureRoot(const SceneObject& object) { return CountUpTo(object, 2) >= 2; }

bool IsWeldedBlock(const SceneObject& object) {
    const auto parent = object.Parent();
    // The search starts at the parent, so the block's own view is not taken for one above it.
    return parent && object.Get<BlockView>() && parent->GetInParent<BlockView>();
}

Ref<engine::RigidBody> FindCarryingBody(const SceneObject& object) {
    if (const auto own = object.Get<engine::RigidBody>()) return own;
    const auto above = object.Parent() ? object.Parent()->GetInParent<BlockView>() : nullptr;
    return above ? FindCarryingBody(above->Object()) : nullptr;
}

Ref<BlockView> FindLargestFigureInCluster(Ref<BlockView> block) {
    if (!block) return {};
    Ref<BlockView> largest;
    // Starting at 2 passes over single blocks. Member counts of 1, 3, 3 and 2 give the second 3,
    // as an equal count replaces the earlier one.
    int largestCount = 2;
    for (const auto& member : PhysicsGizmos::Instance()->GetBlocks(block)) {
        const int count = member ? CountBlockViews(member->Object()) : 0;
        if (count < largestCount) continue;
        largest = member;
        largestCount = count;
    }
    return largest;
}
