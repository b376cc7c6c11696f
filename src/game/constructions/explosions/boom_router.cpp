/*
 * Prepares constructions for losing blocks before a blast batch is applied. When the batch ends,
 * OnEndedBoom works out which blocks the stored damage will kill and passes them to the collapse,
 * or welds the survivors itself if the scene has no CollapseFigure. Explosion deals the damage one
 * frame later, so this work is done while the dying blocks and their connections are still there.
 */
#include "game/constructions/explosions/boom_router.h"

#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/constructions/collapse/collapse_figure.h"
#include "game/constructions/collapse/figure_throw.h"
#include "game/constructions/explosions/boom_controller.h"
#include "game/constructions/figures/welding.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/describe.h"
#include "game/shell/loop/coroutine_controller.h"

namespace {

BlockList DyingBlocks(const std::vector<BoomController::Hit>& hits) {
    BlockList dying;
    for (const auto& [entity, damage] : hits) {
        // A forecast from the stored amount, with no damage dealt yet: 50 points against a hit of
        // 50 counts as dying, 51 does not.
        if (entity && entity->Health && entity->Health->CurrentHP <= damage.Amount) {
            dying.push_back(entity->Get<BlockView>());
        }
    }
    return Existing(std::move(dying));
}

BlockList Without(BlockList blocks, const BlockList& unwanted) {
    std::erase_if(blocks, [&unwanted](Ref<BlockView> block) { return Holds(unwanted, block); });
    return blocks;
}

}  // namespace

void BoomRouter::Init() {
    // Looked up once; whether it is found decides which branch each later batch takes.
    _collapseFigure = engine::Find<CollapseFigure>();
    _analysis.FindMissing();
    BoomController::Instance()->EndedBoom.Add(this, &BoomRouter::OnEndedBoom);
}

void BoomRouter::OnEndedBoom() {
    const std::vector<BoomController::Hit>& hits = BoomController::Instance()->EntitiesToExplode();
    // Also true for an empty list, so a countdown that ends after Explode has taken the hits does
    // nothing.
    if (std::ranges::none_of(hits, [](const BoomController::Hit& hit) { return hit.entity.Get() != nullptr; })) return;

    const BlockList dying = DyingBlocks(hits);
    if (_collapseFigure) {
        for (const Ref<BlockView>& block : dying) _collapseFigure->HandleBlockDeath(block, true);
        CoroutineController::Instance()->RunCoroutine(RecalculateAfterBoom());
    } else {
        Explode(dying);
    }
    CoroutineController::Instance()->RunCoroutine(Explosion());
}

Routine BoomRouter::RecalculateAfterBoom() {
    co_await engine::NextFrame();
    _analysis.Recalculate(true);
}

Routine BoomRouter::Explosion() {
    PhysicsGizmos::Instance()->UpdateBlocksList(true);
    // Hits that arrive during this frame are still added to the list that Explode takes.
    co_await engine::NextFrame();
    BoomController::Instance()->Explode();
}

void BoomRouter::Explode(const BlockList& toRemoveBlocks) {
    for (const Ref<BlockView>& block : toRemoveBlocks) {
        // Only a root takes others with it when it is destroyed, so the remaining dying blocks
        // need no new weld.
        if (!IsFigureRoot(block->Object())) continue;
        Log::Error("DESTORY BLOCK {} / {}", Describe(block), toRemoveBlocks.size());
        DestroyMainBlock(*block, toRemoveBlocks);
    }
}

void BoomRouter::DestroyMainBlock(BlockView& blockView, const BlockList& toRemoveBlocks) {
    const BlockList survivors = Without(ConstructionOf(blockView), toRemoveBlocks);
    const BlockList neighbors = Without(blockView.Blocks(), toRemoveBlocks);
    // A surviving direct neighbour is preferred as the new centre. With neighbours B and C and B
    // dying, C is chosen; if both die, it is any survivor of the construction.
    Weld(survivors, neighbors.empty() ? FindMainBlockForFreeze(survivors) : neighbors.front());
}
