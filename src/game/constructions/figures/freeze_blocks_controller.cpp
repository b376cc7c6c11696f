/*
 * Passes freeze requests on as events, and can also fix a construction to the grid directly. The
 * direct way snaps and dissolves the figure first, then constrains each block.
 */
#include "game/constructions/figures/freeze_blocks_controller.h"

#include "game/constructions/blocks/block_view.h"
#include "game/constructions/figures/blocks_handlers.h"
#include "game/entities/blocks/block.h"

using Game::Core::PhysicalEntity2D;

void FreezeBlocksController::Freeze(Ref<BlockView> blockView) {
    if (blockView) OnFreezed.Raise(blockView);
}

void FreezeBlocksController::Unfreeze(Ref<PhysicalEntity2D> entity) {
    if (!entity) return;
    if (const Ref<BlockView> view = entity->Get<BlockView>()) OnUnfreezed.Raise(view);
}

void FreezeBlocksController::SnapFigureToGrid(Ref<PhysicalEntity2D> entity, Ref<Block> mainBlock) {
    // A new request replaces one that is still running.
    _snapRoutine.Stop();
    _snapRoutine = StartRoutine(Wait(entity, mainBlock));
}

Routine FreezeBlocksController::Wait(Ref<PhysicalEntity2D> entity, Ref<Block> mainBlock) {
    if (!entity || !mainBlock) co_return;
    // Collected before the handler dissolves the figure, because afterwards the blocks could no
    // longer be found through their connections.
    const BlockList blocks = Existing(ConstructionOf(entity->Get<BlockView>()));
    UnfreezeBlocksHandler().Handle(mainBlock->Get<BlockView>(), blocks);
    for (const Ref<BlockView>& view : blocks) {
        view->Block()->SetConstrains(engine::Constraints::FreezeAll);
        view->Block()->moveByGrid = true;
    }
    co_await engine::NextFrame();
}

Routine FreezeBlocksController::Freeze(SharedBlockSet cluster) {
    co_await engine::NextFrame();
    // The shared set is read after the wait, so it is its content at that time that counts.
    for (const Ref<BlockView>& view : *cluster) {
        if (view && view->Block()) view->Block()->moveByGrid = false;
    }
}
