/*
 * Acts when a drag starts on a block. It waits one frame, looks up which block of the construction
 * is touched, re-welds the figure around that block unless it is the root already, and hands the
 * grab over to it. Init has to run first, because it finds the grab controls and subscribes to the
 * tool; loose blocks are left alone.
 */
#include "game/constructions/figures/move_blocks_router.h"

#include "game/constructions/blocks/block_view.h"
#include "game/entities/blocks/block.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/tools/move_grabbed.h"
#include "game/shell/loop/coroutine_controller.h"

namespace {

// Empty for a loose block.
Ref<BlockView> FigureRootOf(BlockView& block) {
    if (IsFigureRoot(block.Object())) return block;
    const Ref<SceneObject> parent = block.Object().Parent();
    return parent ? parent->Get<BlockView>() : nullptr;
}

}  // namespace

void MoveBlocksRouter::Init() {
    _physicalEntityControls = engine::Find<PhysicalEntityControls>();
    const Ref<ItemController> items = ItemController::Instance();
    if (const Ref<MoveGrabbed> tool = items ? items->GetGrabbed<MoveGrabbed>() : nullptr) {
        tool->StartMoved.Add(this, &MoveBlocksRouter::OnStartTake);
    }
}

void MoveBlocksRouter::OnStartTake(Ref<Game::Core::PhysicalEntity2D> obj) {
    if (!obj.As<Block>()) return;
    if (const Ref<BlockView> view = obj->Get<BlockView>()) CoroutineController::Instance()->RunCoroutine(Move(view));
}

Routine MoveBlocksRouter::Move(Ref<BlockView> block) {
    co_await engine::NextFrame();
    // After a mere tap there is no grab left to move.
    if (!block || !_physicalEntityControls || !_physicalEntityControls->HasGrab) co_return;
    const Ref<BlockView> root = FigureRootOf(*block);
    if (!root) co_return;

    const BlockList blocks = ConstructionOf(block);
    Ref<BlockView> touched;
    // The constructor does the search and writes its result through the reference, so `touched`
    // stays null when nothing was found.
    const GrabBlocksHandler finder(touched, block, blocks);
    if (!touched) co_return;
    // A welded child has no body of its own, so it must become the root before its body can take
    // the grab.
    if (touched != root) _freezeBlocksHandler.Handle(touched, blocks);
    _physicalEntityControls->UpdateGrab(touched->Block(), touched->Body());
}
