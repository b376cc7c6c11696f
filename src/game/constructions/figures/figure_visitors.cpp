/*
 * Visitors that weld or dissolve the figure around a visited block. Removal has two ways to find
 * the blocks: through the root of the object hierarchy, or through the block's construction.
 * Dragging always uses the construction.
 */
#include "game/constructions/figures/figure_visitors.h"

#include "game/constructions/blocks/block_view.h"
#include "game/constructions/figures/welding.h"
#include "game/interaction/items/describe.h"

namespace {

Ref<BlockView> RootOf(const BlockView& block) { return block.Object().Root().Get<BlockView>(); }

void VisitSpecialBlock(const BlockView& block) {
    // Any block of the figure may be visited, as the search starts from its root. If the root
    // object has no BlockView, nothing is dissolved.
    if (const Ref<BlockView> root = RootOf(block)) Dissolve(FigureOf(*root), Aggregators::Destroy);
}

void VisiSimpleBlock(BlockView& block) { Dissolve(ConstructionOf(block), Aggregators::Destroy); }

void WeldCluster(BlockView& block, const WeldOptions& options) {
    const BlockList blocks = ConstructionOf(block);
    // Without a cluster there is no weld, and the block stays as it is.
    if (!blocks.empty()) Weld(blocks, block, options);
}

}  // namespace

void RemoveFromClusterVisitor::Visit(BlockView& block) {
    if (_isSpecial) {
        VisitSpecialBlock(block);
    } else {
        VisiSimpleBlock(block);
    }
}

void DeleteItemVisistor::Visit(BlockView& block) {
    const char* prefix = _isSpecial ? "s p e c i a l DeleteItemVisistor " : "s i m p l e DeleteItemVisistor ";
    Log::Error("{}{}", prefix, block.Name());
    if (const Ref<BlockView> root = RootOf(block); root && _isSpecial) {
        Log::Error("CLUSTER {}  {}", Describe(root), FigureOf(*root).size());
    }
    // Comes last because dissolving the figure would change the size logged above.
    RemoveFromClusterVisitor::Visit(block);
}

void DragItemVisitor::Visit(BlockView& block) {
    Log::Error("DragItemVisitor {}", block.Name());
    WeldCluster(block, {.destroyJointsAtOnce = false, .alwaysAddAggregator = true, .copyOwnParameters = true});
}

// Default options: unlike a drag, no aggregator is forced and the block's own parameters are not
// copied.
void DragAfterDestroyItemVisitor::Visit(BlockView& block) { WeldCluster(block, {}); }

void DragAfterRemoveFromClusterVisitor::Visit(BlockView& block) { Dissolve(ConstructionOf(block)); }
