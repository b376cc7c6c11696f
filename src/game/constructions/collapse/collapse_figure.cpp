/*
 * Turns the loss of a block into falling constructions. A removal or a reported death starts a
 * pass that, a frame later, has the structure analysed again and then walks over the clusters. In
 * each cluster the overloaded levers lose their fulcrum first. Then a cluster with a loose member
 * is made dynamic, and a fixed one without ground support is released through one randomly picked
 * block and, if other clusters exist, thrown. The cooldown flag, shared by the event handler and
 * the public entry, lets one pass answer for a burst of deaths.
 */
#include "game/constructions/collapse/collapse_figure.h"

#include "game/constructions/blocks/block_actions.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/constructions/collapse/figure_throw.h"
#include "game/constructions/structure/draw_levers.h"
#include "game/constructions/structure/draw_towers.h"
#include "game/constructions/structure/lever_search.h"
#include "game/entities/blocks/block.h"
#include "game/interaction/items/describe.h"
#include "game/interaction/items/item_controller.h"
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/bombs/bomb.h"

namespace {

constexpr float kCooldownSeconds = 0.2f;
constexpr float kMinFulcrumDamage = 100000.0f;

// One loose member is enough: a block that does not move by grid, or one whose body is not frozen.
// Null views and views without a Block do not count, so an empty cluster is not dynamic.
bool IsDynamicCluster(const BlockViewSet& cluster) {
    return std::ranges::any_of(cluster, [](Ref<BlockView> view) {
        const Block* block = view ? view->Block().Get() : nullptr;
        return block && (!block->moveByGrid || (block->Body && !block->Body->IsFrozen()));
    });
}

bool HasGroundSupport(const BlockViewSet& cluster) {
    return std::ranges::any_of(cluster, [](Ref<BlockView> block) { return block && block->IsGrounded; });
}

// From here on it falls as an ordinary figure, not as a lever that shatters at a touch.
void ClearMarks(const BlockViewSet& cluster) {
    for (const Ref<BlockView>& block : cluster) {
        if (block) block->IsGrounded = block->IsFallenBlock = false;
    }
}

// Releases the cluster as one figure, unless an earlier pass has. Answers the block that was chosen to carry it.
Ref<BlockView> ApplyFreezeToCluster(const BlockViewSet& cluster) {
    ClearMarks(cluster);
    const BlockList blocks = Existing(cluster.blocks);
    // The pick is random, so a later pass over the same cluster may choose another block to carry
    // it.
    const Ref<BlockView> mainBlock = FindMainBlockForFreeze(blocks);
    for (const Ref<BlockView>& block : blocks) {
        if (block->Block()) block->Block()->MarkCollapsedLever();
    }
    // The freeze button toggles, so it is pressed only while the body is still frozen. A body that
    // is already loose is returned all the same, and the caller goes on to throw it.
    if (!mainBlock || !mainBlock->HasFrozenBody()) return mainBlock;

    for (const Ref<BlockView>& block : blocks) Log::Error("ITEM: {}  / {}", Describe(block), Describe(mainBlock));
    PressFreeze(mainBlock);
    return mainBlock;
}

}  // namespace

// The configuration is read anew on each call, so a changed value counts from the next lever
// weighed or figure thrown.
float CollapseFigure::CollapseThreshold() { return LiveConfig().ConstructionsMaxForce; }
Vec2 CollapseFigure::UpwardForce() { return {LiveConfig().XUpwardForce, LiveConfig().YUpwardForce}; }
Vec2 CollapseFigure::SideForce() { return {LiveConfig().XSideForce, LiveConfig().YSideForce}; }
float CollapseFigure::RotationForce() { return LiveConfig().RotationForce; }

void CollapseFigure::OnCreate() {
    _analysis.FindMissing();
    const Ref<ItemController> items = ItemController::Instance();
    if (!items) return;
    // This event comes before the removal, while the handler can still ask the block whether it is
    // dead and whether it is a bomb. The two below only queue a rebuild of the clusters.
    items->BeforeRemoved.Add(this, &CollapseFigure::OnBlockRemoved);
    items->Added.Add(this, &CollapseFigure::TryRebuildClusters);
    items->Removed.Add(this, &CollapseFigure::TryRebuildClusters);
}

void CollapseFigure::TryRebuildClusters(Ref<BaseItemView> item) {
    const Ref<BlockView> block = item.As<BlockView>();
    if (!block || !block->Body()) return;
    Log::Warning("[CollapseFigure] Recalculate clusters (add/remove block): {}", block->Name());
    StartRoutine(RebuildClusters());
}

Routine CollapseFigure::RebuildClusters() {
    co_await engine::NextFrame();
    Log::Warning("[CollapseFigure] Recalculate clusters (RebuildClusters)");
    _analysis.Recalculate(true);
}

void CollapseFigure::OnBlockRemoved(Ref<BaseItemView> item) {
    const Ref<BlockView> block = item.As<BlockView>();
    // A block taken away alive starts no pass, and neither does a bomb. Those cases are left to
    // the rebuild that the Removed event queues.
    if (_isCooldown || !block || !block->IsDead() || !block->Block() || block->Get<Bomb>()) return;
    StartPhysicsForBrokenBlock(*block, false);
}

void CollapseFigure::HandleBlockDeath(Ref<BlockView> blockView, bool force) {
    if (!blockView || (_isCooldown && !force)) return;
    Log::Warning("[CollapseFigure] HandleBlockDeath: {}", blockView->Name());
    StartPhysicsForBrokenBlock(*blockView, force);
}

void CollapseFigure::StartPhysicsForBrokenBlock(const BlockView& block, bool force) {
    // The name is handed over instead of the block, because the routine goes on a frame later,
    // when the block may be gone. It is used only for the log.
    StartRoutine(ProcessBrokenBlockPhysics(block.Name()));
    // A forced pass starts no cooldown, so it neither blocks later deaths nor cuts short a
    // cooldown that is running.
    if (!force) StartRoutine(Cooldown());
}

Routine CollapseFigure::Cooldown() {
    _isCooldown = true;
    co_await engine::Seconds(kCooldownSeconds);
    _isCooldown = false;
}

Routine CollapseFigure::ProcessBrokenBlockPhysics(std::string blockName) {
    co_await engine::NextFrame();
    Log::Warning("[CollapseFigure] ProcessBrokenBlockPhysics for: {}", blockName);
    // This must come before the clusters are read below, since they stay as they were until a
    // rebuild is asked for.
    _analysis.Recalculate(false);
    if (!_analysis.physicsGizmos) {
        Log::Warning("[CollapseFigure] ProcessBrokenBlockPhysics: _physicsGizmos is null");
        co_return;
    }

    // A copy: breaking a fulcrum rebuilds the clusters.
    const BlockSets clusters = _analysis.physicsGizmos->Clusters();
    Log::Warning("[CollapseFigure] ProcessBrokenBlockPhysics clusters to process: {}", clusters.size());
    // The throw depends on how many clusters there are in all, grounded ones included. With one
    // cluster, 1 > 1 is false and it merely drops; with three, each unsupported one is thrown.
    for (const SharedBlockSet& cluster : clusters) ProcessClusterPhysics(cluster, clusters.size() > 1);
}

void CollapseFigure::ProcessClusterPhysics(const SharedBlockSet& cluster, bool applyForce) {
    Log::Warning("[CollapseFigure] ProcessClusterPhysics, cluster size: {}", cluster->Count());
    // Levers are broken whichever branch follows, even when the cluster stands on the ground and
    // is otherwise left alone.
    TryBreakOverloadedLever(*cluster);
    if (IsDynamicCluster(*cluster)) {
        Log::Warning("[CollapseFigure] Cluster is dynamic (non-freeze/non-grid) — keep dynamic state");
        // Being dynamic outweighs ground support: one loose block is enough to set the whole
        // cluster moving, even if another member is grounded.
        MakeClusterDynamic(cluster->blocks);
    } else if (!HasGroundSupport(*cluster)) {
        StartRoutine(ApplyFreezeWithDelay(cluster, applyForce));
    }
}

void CollapseFigure::TryBreakOverloadedLever(const BlockViewSet& cluster) {
    const Ref<DrawLevers> levers = _analysis.drawLevers;
    if (!levers) return;
    BlockSets overloaded;
    for (const SharedBlockSet& lever : levers->Levers()) {
        // The weight must exceed the threshold: at a threshold of 100, a lever of 100 holds and
        // one of 101 breaks. The levers are gathered first because a break changes the list being
        // walked.
        if (levers->WeightOf(lever) > CollapseThreshold() && lever->Intersects(cluster)) overloaded.push_back(lever);
    }
    // A break has the levers searched and weighed again, and whatever is still overloaded waits for the pass it starts.
    for (const SharedBlockSet& lever : overloaded) {
        if (levers->LeverWeights().contains(lever)) BreakFulcrum(*lever);
    }
}

void CollapseFigure::BreakFulcrum(const BlockViewSet& lever) {
    const Ref<BlockView> fulcrum = _analysis.drawTowers ? GetFulcrumBlock(lever, *_analysis.drawTowers) : nullptr;
    if (!fulcrum) {
        Log::Warning("[CollapseFigure] Overloaded lever found, but fulcrum is null");
        return;
    }
    const auto health = fulcrum->Get<Game::Core::Health>();
    if (!health) return;
    // The damage is always more than the health left: 250 HP takes the minimum of 100000, while
    // 150000 HP takes 150001.
    const float amount = std::max(health->CurrentHP + 1.0f, kMinFulcrumDamage);
    Log::Warning("[CollapseFigure] Overloaded lever damage to fulcrum: {} dmg={}", fulcrum->Name(), amount);
    health->ApplyDamage({amount, Vec2(), Vec2(), Game::Core::DamageCause::kLeverCollapse, Object()});
}

// The set is taken by value, so it outlives a rebuild of the clusters during the two waits. The
// marks are cleared at once and again after the first wait, in case they were set in between.
Routine CollapseFigure::ApplyFreezeWithDelay(SharedBlockSet cluster, bool applyForce) {
    ClearMarks(*cluster);
    co_await engine::NextFrame();
    const Ref<BlockView> mainBlock = ApplyFreezeToCluster(*cluster);
    if (!mainBlock) co_return;
    co_await engine::NextFrame();
    // The block is tested again because it may have been destroyed during the wait.
    if (applyForce && mainBlock) ApplyForceToMainBlock(*mainBlock, cluster->ToList());
}

void CollapseFigure::ApplyForceToMainBlock(BlockView& mainBlock, const BlockList& blocks) {
    if (!mainBlock.Body()) return;
    for (const Ref<BlockView>& block : blocks) {
        // Bombs in the figure go off before the impulse is given. A cluster that drops without a
        // throw never gets here, so its bombs stay whole.
        if (const Ref<Bomb> bomb = block ? block->Get<Bomb>() : nullptr) bomb->ExplodeImmediate();
    }
    FigureThrow{SideForce(), UpwardForce(), RotationForce()}.ApplyForceToMainBlock(mainBlock, blocks);
    if (_analysis.physicsGizmos) _analysis.physicsGizmos->RemoveEmptyElementsFromClusters();
}
