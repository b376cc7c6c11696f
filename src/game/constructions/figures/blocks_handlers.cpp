/*
 * Small jobs that routers run on a figure: welding it, dissolving it, picking a block under the
 * pointer, and welding again what a deletion leaves. The two deletion handlers look up the
 * clusters themselves when they run, and hand on the deleted block's parameters.
 */
#include "game/constructions/figures/blocks_handlers.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/figures/figure_snap.h"

void FreezeBlocksHandler::Handle(Ref<BlockView> block, const BlockList& blocks) {
    if (block) Weld(blocks, block, {.alwaysAddAggregator = true, .copyOwnParameters = true});
}

void UnfreezeBlocksHandler::Handle(Ref<BlockView> mainBlock, const BlockList& blocks) {
    if (!mainBlock) return;
    // Must come before the blocks are dissolved: snapping moves only the root object, and the
    // others follow as its children.
    SnapFigure(*mainBlock, blocks);
    Dissolve(blocks);
}

GrabBlocksHandler::GrabBlocksHandler(Ref<BlockView>& foundBlock, Ref<BlockView> block, const BlockList& blocks) {
    Handle(block, blocks);
    // Overwrites the caller's reference even when no block was hit, leaving it empty.
    foundBlock = _realFoundBlock;
}

void GrabBlocksHandler::Handle(Ref<BlockView> /*targetBlock*/, const BlockList& blocks) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    const auto touches = engine::Input::Touches();
    // The first touch wins over the mouse, which serves only when there are no touches.
    const Vec2 pointer = touches.empty() ? engine::Input::MousePosition() : touches.front().Position;
    const auto touched = engine::physics::OverlapPoint(camera->ScreenToWorld(pointer));
    const auto found = std::ranges::find_if(blocks, [&touched](Ref<BlockView> block) {
        return block && std::ranges::find(touched, block->Get<engine::Collider>()) != touched.end();
    });
    if (found != blocks.end()) _realFoundBlock = *found;
}

void DestroyInHandBlockHandler::Handle(Ref<BlockView> mainBlock, const BlockList& /*blocks*/) {
    Weld(ConstructionOf(mainBlock), mainBlock, {.parameters = _entityParams});
}

void DestroyBlocksHandler::Handle(Ref<BlockView> /*destroyBlock*/, const BlockList& blocks) {
    for (const Ref<BlockView>& neighbor : Existing(blocks)) {
        // Looked up anew for each neighbour, so it reflects the welds before it. Neighbours still
        // connected by another path share a cluster, which is then welded once for each of them.
        const BlockList cluster = ConstructionOf(neighbor);
        Log::Error("LENGTH: {}", cluster.size());
        UpdateCluster(cluster, neighbor);
    }
}

void DestroyBlocksHandler::UpdateCluster(const BlockList& cluster, Ref<BlockView> mainBlock) {
    Weld(cluster, mainBlock, {.parameters = _entityParams});
}
