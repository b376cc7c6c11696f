#include "game/constructions/figures/destroy_router.h"

#include "game/constructions/blocks/block_view.h"
#include "game/constructions/explosions/boom_controller.h"
#include "game/constructions/figures/blocks_handlers.h"
#include "game/entities/blocks/block.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/entities/blocks/tnt_block_view.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/interaction/items/describe.h"
#include "game/interaction/items/item_controller.h"
#include "game/shell/loop/coroutine_controller.h"

namespace {

// The first of the candidates that is among the blocks, and is not about to go itself: one deleted earlier in the frame
// is still there, and a weld around it would leave the others loose.
Ref<BlockView> FindHeir(const BlockView& root, const BlockList& candidates, const BlockList& blocks) {
    const auto found = std::ranges::find_if(candidates, [&](Ref<BlockView> block) {
        const bool isGoing = block->IsDead() || block->Object().IsMarkedForDestruction();
        return block.Get() != &root && !isGoing && Holds(blocks, block);
    });
    return found == candidates.end() ? nullptr : *found;
}

// The figure goes on as it was moving.
void HandOver(BlockView& root, const BlockList& blocks, const BlockList& candidates) {
    const Ref<engine::RigidBody> body = root.Body();
    const Vec2 velocity = body ? body->Velocity() : Vec2();
    const float spin = body ? body->AngularVelocity() : 0.0f;

    const Ref<BlockView> heir = FindHeir(root, candidates, blocks);
    Weld(blocks, heir, {.destroyJointsAtOnce = false});
    if (!heir || !heir->Body()) return;
    heir->Body()->SetVelocity(velocity);
    heir->Body()->SetAngularVelocity(spin);
}

}  // namespace

void DestroyRouter::Init() {
    _physicalEntityControls = engine::Find<PhysicalEntityControls>();
    if (const Ref<ItemController> items = ItemController::Instance()) {
        items->BeforeRemoved.Add(this, &DestroyRouter::OnBlockRemoved);
    }
}

void DestroyRouter::OnBlockRemoved(Ref<BaseItemView> item) {
    const Ref<BlockView> view = item.As<BlockView>();
    if (!view || !view->Block()) return;

    const bool isExploding = BoomController::Instance()->IsContains(view->Block()) || view->Get<TntBlockView>();
    if (!isExploding && !view->IsGridLocked()) {
        CoroutineController::Instance()->RunCoroutine(Wait(view));
    } else if (IsFigureRoot(view->Object())) {
        // A blast may have killed all of the root's neighbours. What only touches the figure is left to the collapse.
        const BlockList figure = FigureOf(*view);
        HandOver(*view, figure, figure);
    }
}

Routine DestroyRouter::Wait(Ref<BlockView> blockView) {
    const auto parameters = blockView->Get<Game::Core::EntityParameters>();
    const ParameterList entityParams = parameters ? parameters->parameters : ParameterList();
    if (IsFigureRoot(blockView->Object())) {
        const BlockList construction = ConstructionOf(blockView);
        HandOver(*blockView, construction.empty() ? FigureOf(*blockView) : construction, blockView->Blocks());
    }

    co_await engine::Frames(2);
    Log::Error("COLLSAPSE {}", Describe(blockView));
    // Only a block that was unregistered without being destroyed is still here.
    if (!blockView) co_return;
    Log::Error("BLOOOCK {}", Describe(blockView));
    Collapse(blockView, entityParams);
}

void DestroyRouter::Collapse(Ref<BlockView> block, const ParameterList& entityParams) {
    const auto held = _physicalEntityControls ? _physicalEntityControls->entity : nullptr;
    if (const Ref<BlockView> heldBlock = held ? held->Get<BlockView>() : nullptr) {
        DestroyInHandBlockHandler(entityParams).Handle(heldBlock, block->Blocks());
    } else {
        DestroyBlocksHandler(entityParams).Handle(block, block->Blocks());
    }
}
