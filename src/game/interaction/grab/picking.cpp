/*
 * Decides which collider under a point is meant. A single hit is returned as it is, even a block
 * on the grid. Among several, grid blocks are dropped and the one drawn on top wins, then the one
 * with the fewest welded blocks, then the one with the smallest depth.
 */
#include "game/interaction/grab/picking.h"

#include <limits>
#include <tuple>

#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "game/constructions/blocks/block_view.h"
#include "game/entities/blocks/block.h"
#include "game/entities/blocks/block_hierarchy.h"

namespace {

constexpr int kOrdersPerSortingLayer = 10000;

// Higher is drawn later.
int DrawingKey(SceneObject& object) {
    if (const auto group = object.GetInParent<engine::SortingGroup>()) {
        // Layer 2 with order 5 gives 20005 and beats layer 1 with order 300 at 10300. This holds
        // while orders differ by less than 10000.
        return group->SortingOrder + kOrdersPerSortingLayer * group->SortingLayer.Value();
    }
    std::optional<std::pair<int, int>> top;
    for (Ref<SceneObject> at = object; at; at = at->Parent()) {
        for (const auto& renderer : at->GetAll<engine::Drawable>()) {
            const std::pair place{renderer->SortingLayer.Value(), renderer->SortingOrder};
            if (place.first >= 0 && (!top || place > *top)) top = place;
        }
    }
    return top ? top->second + kOrdersPerSortingLayer * top->first : 0;
}

int WeldedCount(const SceneObject& object) {
    const bool isBlock = object.Get<Block>() && object.Get<BlockView>();
    // Anything that is not a block gets the largest count, so a block wins when both are drawn
    // equally high.
    return isBlock ? CountBlockViews(object) - 1 : std::numeric_limits<int>::max();
}

}  // namespace

bool IsOnGridBlock(const engine::Collider& collider) {
    const Ref<Block> block = collider.Get<Block>();
    return block && block->moveByGrid;
}

Ref<engine::Collider> PickCollider(Vec2 point, engine::LayerMask mask) {
    std::vector<Ref<engine::Collider>> hits = engine::physics::OverlapPoint(point, {.Mask = mask});
    if (hits.size() == 1) return hits.front();

    std::erase_if(hits, [](const Ref<engine::Collider>& hit) { return IsOnGridBlock(*hit); });
    if (hits.empty()) return {};
    return std::ranges::min(hits, {}, [](const Ref<engine::Collider>& hit) {
        SceneObject& object = hit->Object();
        // The smallest tuple wins, so the drawing key is negated to put the topmost first.
        return std::tuple(-DrawingKey(object), WeldedCount(object), object.Depth());
    });
}
