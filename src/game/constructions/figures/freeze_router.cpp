/*
 * Carries out the controller's freeze and unfreeze events on the whole construction, then brings
 * the other blocks' buttons into line.
 */
#include "game/constructions/figures/freeze_router.h"

#include "game/constructions/blocks/block_actions.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/figures/freeze_blocks_controller.h"

void FreezeRouter::Init() {
    const Ref<FreezeBlocksController> controller = FreezeBlocksController::Instance();
    controller->OnFreezed.Add(this, &FreezeRouter::OnFreeze);
    controller->OnUnfreezed.Add(this, &FreezeRouter::OnUnfreeze);
}

void FreezeRouter::OnFreeze(Ref<BlockView> block) {
    if (!block) return;
    const BlockList blocks = ConstructionOf(block);
    _freezeBlocksHandler.Handle(block, blocks);
    // The block that raised the event is left out: for A in a cluster of A, B and C, only B and C
    // are pressed.
    UpdateParameters(blocks, block);
}

void FreezeRouter::OnUnfreeze(Ref<BlockView> block) {
    if (!block) return;
    // Must be read before the handler dissolves the figure, or the loop below would miss its
    // blocks.
    const BlockList blocks = ConstructionOf(block);
    _unfreezeBlocksHandler.Handle(block, blocks);
    // With no block to leave out, the root is pressed too.
    UpdateParameters(blocks, nullptr);
}

void FreezeRouter::UpdateParameters(const BlockList& blocks, Ref<BlockView> block) {
    for (const Ref<BlockView>& other : blocks) {
        if (other != block) PressFreezeAlone(other);
    }
}
