/*
 * Brings levers down after a block dies and breaks them up when they land. The removal handler
 * drops the overloaded levers that held the block or, if there were none, waits a frame and drops
 * the lever that holds the block above. Either way the fallen blocks are registered as a cluster
 * of their own, then released, welded and thrown over the next two frames. Meanwhile
 * _healthToCluster ties the health of each fallen block to its cluster, so that a hit from a
 * landing site on one block shatters them all.
 */
#include "game/constructions/collapse/collapse_lever.h"

#include "engine/physics/physics.h"
#include "engine/render/gizmos.h"
#include "game/characters/flesh/flesh.h"
#include "game/constructions/blocks/block_actions.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/constructions/figures/figure_visitors.h"
#include "game/constructions/structure/draw_levers.h"
#include "game/constructions/structure/draw_towers.h"
#include "game/effects/pieces/piece_view.h"
#include "game/entities/blocks/block.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/entities/room/border_views.h"
#include "game/interaction/items/item_controller.h"
#include "game/weapons/bombs/boom.h"

using Game::Core::Health;

namespace {

constexpr float kLandingDamage = 10000.0f;
// Only the newest pieces outlive the frame, so the first blocks of a large lever need not make any.
constexpr std::size_t kMostBursts = 12;
// At the default threshold of 100, a lever is outlined in red once it weighs more than 80.
constexpr float kWarningShare = 0.8f;

// Gives the first neighbour that lies higher at all, which need not be straight above.
Ref<BlockView> UpperNeighbor(const BlockView& block) {
    for (const Ref<BlockView>& neighbor : block.Blocks()) {
        if (neighbor->Position().y > block.Position().y) return neighbor;
    }
    return {};
}

void UpdatePieces() {
    for (const Ref<PieceView>& piece : engine::FindAll<PieceView>()) piece->UpdateBlocks();
}

// Once the figure comes apart, its blocks must not push one another away.
void IgnoreOneAnother(const BlockList& blocks) {
    std::vector<Ref<engine::BoxCollider>> boxes;
    for (const Ref<BlockView>& block : Existing(blocks)) {
        // Boxes that carry a Boom are left out, so they go on colliding with the rest.
        if (const auto box = block->Get<engine::BoxCollider>(); box && !box->Get<Boom>()) boxes.push_back(box);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Starting j below i takes each pair once: four boxes make 0 + 1 + 2 + 3 = 6 calls.
        for (std::size_t j = 0; j < i; ++j) engine::physics::IgnoreCollision(boxes[i], boxes[j]);
    }
}

void Shatter(const BlockList& blocks) {
    const Game::Core::DamageInfo damage(kLandingDamage, Vec2(), Vec2(), Game::Core::DamageCause::kImpact, nullptr);
    const BlockList existing = Existing(blocks);
    std::size_t left = existing.size();
    for (const Ref<BlockView>& block : existing) {
        // The count includes the current block. Of 15 blocks, the first three see 15, 14 and 13
        // and lose their pieces; the last twelve keep theirs.
        if (left-- > kMostBursts && block->Block()) block->Block()->piecesPrefab = nullptr;
        PressFreezeAlone(block);
        if (const Ref<Health> health = block->Get<Health>()) health->ApplyDamage(damage);
    }
}

bool IsLandingSite(const SceneObject& object) {
    return object.Get<WallView>() || object.Get<FloorView>() || object.Get<Flesh>();
}

}  // namespace

void CollapseLever::OnCreate() {
    _analysis.FindMissing();
    if (const Ref<ItemController> items = ItemController::Instance()) {
        items->BeforeRemoved.Add(this, &CollapseLever::OnBlockRemoved);
    }
}

// The list is returned by value, so callers can walk it while a collapse has the structure
// changed. The sets in it are still the shared ones.
BlockSets CollapseLever::Levers() const { return _analysis.drawLevers ? _analysis.drawLevers->Levers() : BlockSets(); }

float CollapseLever::GetLeverWeight(const SharedBlockSet& lever) const {
    return _analysis.drawLevers ? _analysis.drawLevers->WeightOf(lever) : 0.0f;
}

void CollapseLever::OnBlockRemoved(Ref<BaseItemView> item) {
    const Ref<BlockView> block = item.As<BlockView>();
    // The order matters: the check itself drops the overloaded levers, and only when it finds none
    // does the delayed search start.
    if (block && block->IsDead() && !CheckLeverCollapse(block)) StartRoutine(WaitAndCheckLeverCollapse(block));
}

bool CollapseLever::CheckLeverCollapse(Ref<BlockView> destroyedBlock) {
    bool hasCollapsed = false;
    for (const SharedBlockSet& lever : Levers()) {
        // The block is still listed in its levers, because this runs before the removal. A weight
        // equal to the threshold does not collapse.
        if (GetLeverWeight(lever) <= _collapseThreshold || !lever->Contains(destroyedBlock)) continue;
        CollapseLeverBlock(*lever, destroyedBlock);
        hasCollapsed = true;
    }
    return hasCollapsed;
}

Routine CollapseLever::WaitAndCheckLeverCollapse(Ref<BlockView> blockView) {
    // The neighbour is looked up before the wait, while the destroyed block can still be asked for
    // it.
    const Ref<BlockView> above = UpperNeighbor(*blockView);
    co_await engine::NextFrame();
    if (!above) co_return;
    const SharedBlockSet lever = FirstSetHolding(Levers(), above);
    if (!lever) co_return;
    AddFallenTower(*lever);
    // No weight is compared on this path: losing the block below is enough.
    CollapseLeverBlock(*lever, nullptr);
}

void CollapseLever::AddFallenTower(BlockViewSet& lever) const {
    if (!_analysis.drawTowers) return;
    for (const SharedBlockSet& tower : _analysis.drawTowers->Towers()) {
        if (!tower->Intersects(lever)) continue;
        // The set is changed in place, so the collapse that follows sees the tower's blocks too.
        // Only the first tower that touches the lever is considered, whether it has fallen or not.
        if (_analysis.drawTowers->IsFalledTower(*tower)) lever.AddAll(Existing(tower->blocks));
        return;
    }
}

bool CollapseLever::IsBlockFromTower(Ref<BlockView> block) const {
    return _analysis.drawTowers && _analysis.drawTowers->IsBlockInTowers(block);
}

// The first tower that holds one of its neighbours decides, which need not be its own.
bool CollapseLever::IsFalledTower(const BlockView& block) const {
    // This relies on drawTowers being there. The caller asks IsBlockFromTower first, which is
    // false without it.
    const DrawTowers& towers = *_analysis.drawTowers;
    const BlockViewSet neighbors = *MakeBlockSet(block.Blocks());
    const auto first = std::ranges::find_if(towers.Towers(), [&](auto& tower) { return tower->Intersects(neighbors); });
    return first != towers.Towers().end() && towers.IsFalledTower(**first);
}

void CollapseLever::CollapseLeverBlock(const BlockViewSet& lever, Ref<BlockView> destroyedBlock) {
    if (!_analysis.physicsGizmos) return;
    const SharedBlockSet fallen = MakeBlockSet();
    for (const Ref<BlockView>& block : lever) {
        if (!block || block == destroyedBlock) continue;
        // Blocks outside the towers always fall, but a tower block falls only with a fallen tower,
        // so a standing tower keeps the blocks it shares with the lever.
        if (!IsBlockFromTower(block) || IsFalledTower(*block)) fallen->blocks.push_back(block);
    }
    if (fallen->Count() == 0) return;
    _analysis.physicsGizmos->AddCollapsedLeverCluster(fallen, false);
    StartRoutine(ApplyFreezeWithDelay(fallen));
}

Routine CollapseLever::ApplyFreezeWithDelay(SharedBlockSet cluster) {
    // The set was filled just now without nulls, so it is walked directly. After the waits members
    // may be gone, and the later steps filter them.
    for (const Ref<BlockView>& block : *cluster) block->MarkFallen();
    UpdatePieces();
    co_await engine::NextFrame();

    const Ref<BlockView> mainBlock = ApplyFreezeToCluster(cluster);
    if (!mainBlock) co_return;
    co_await engine::NextFrame();

    IgnoreOneAnother(cluster->blocks);
    UpdatePieces();
    if (mainBlock) Throw().ApplyForceToMainBlock(*mainBlock, cluster->blocks);
}

Ref<BlockView> CollapseLever::ApplyFreezeToCluster(const SharedBlockSet& cluster) {
    // Entries whose health has been destroyed are dropped here, since a block that dies without
    // landing never removes its own.
    engine::EraseDestroyed(_healthToCluster);
    for (const Ref<BlockView>& block : Existing(cluster->blocks)) WatchForLanding(*block, cluster);
    const Ref<BlockView> mainBlock = FindMainBlockForFreeze(cluster->blocks);
    if (!mainBlock || !_analysis.physicsGizmos) return {};

    // The removal has had the clusters rebuilt since, which joins the lever to its tower again.
    _analysis.physicsGizmos->AddCollapsedLeverCluster(MakeBlockSet(Existing(cluster->blocks)), false);
    // The button toggles, and another collapse may have released the lever first.
    if (mainBlock->IsGridLocked()) PressFreeze(mainBlock);
    // The welding is done even when the lever had been released already, because only the press
    // above depends on the lock.
    DragItemVisitor welder;
    mainBlock->Accept(welder);
    return mainBlock;
}

void CollapseLever::WatchForLanding(BlockView& block, const SharedBlockSet& cluster) {
    if (block.Block()) block.Block()->MarkCollapsedLever();
    const Ref<Health> health = block.Get<Health>();
    // Insertion succeeds once for each health. A block caught in a second collapse keeps its first
    // cluster and gets no second handler, so one hit is answered once.
    if (health && _healthToCluster.try_emplace(health, cluster).second) {
        health->OnDamagedWithComponent.Add(this, &CollapseLever::OnDamageBlock);
    }
}

void CollapseLever::OnDamageBlock(Ref<Health> health, Ref<SceneObject> instigator) {
    if (!health || !instigator || !IsLandingSite(*instigator)) return;
    health->OnDamagedWithComponent.Remove(this, &CollapseLever::OnDamageBlock);
    // Taking the entry out hands over the cluster and ends the watch for this block only. The
    // other members stay watched.
    const auto entry = _healthToCluster.extract(health);
    if (!entry) return;

    const BlockList blocks = Existing(entry.mapped()->blocks);
    const auto root = std::ranges::find_if(blocks, [](Ref<BlockView> block) { return IsFigureRoot(block->Object()); });
    // The deaths come a frame later, so the figure is dissolved below before its blocks die, and
    // no health is damaged from within its own damage event. Without a root the blocks shatter all
    // the same.
    StartRoutine(ApplyDeathDamage(blocks));
    if (root == blocks.end()) return;
    DeleteItemVisistor dissolver(true);
    (*root)->Accept(dissolver);
}

Routine CollapseLever::ApplyDeathDamage(BlockList blocks) {
    co_await engine::NextFrame();
    // A lever of 15 blocks costs two rebuilds of the clusters this way instead of 15.
    PhysicsGizmos::Instance()->RemoveTogether([&blocks] { Shatter(blocks); });
}

void CollapseLever::TestCollapseAllLevers() {
    for (const SharedBlockSet& lever : Levers()) CollapseLeverBlock(*lever, nullptr);
}

// Unlike a real collapse, this presses and throws each block by itself instead of one main block,
// and registers no cluster.
void CollapseLever::ApplyFreezeAndForceToLever(const SharedBlockSet& lever) {
    DragItemVisitor welder;
    for (const Ref<BlockView>& block : Existing(lever->blocks)) {
        WatchForLanding(*block, lever);
        PressFreeze(block, true);
        block->Accept(welder);
    }
    StartRoutine(ScatterNextFrame(lever->blocks));
}

Routine CollapseLever::ScatterNextFrame(BlockList blocks) {
    co_await engine::NextFrame();
    // Each push is scaled by the mass of the whole list: with ten bodies of mass 1, each block is
    // pushed ten times as hard as it would be alone.
    for (const Ref<BlockView>& block : Existing(blocks)) Throw().ApplyRandomForce(*block, blocks);
}

void CollapseLever::LogLeverInfo() const {
    for (const SharedBlockSet& lever : Levers()) {
        Log::Info("[CollapseLever] {} blocks weigh {}", lever->Count(), GetLeverWeight(lever));
    }
}

void CollapseLever::OnDrawGizmos() {
    for (const SharedBlockSet& lever : Levers()) {
        const bool isStrained = GetLeverWeight(lever) > kWarningShare * _collapseThreshold;
        for (const Ref<BlockView>& block : Existing(lever->blocks)) {
            engine::Gizmos::WireBox(block->Position(), Vec2(1.2f), engine::kCyan);
            if (isStrained) engine::Gizmos::WireBox(block->Position(), Vec2(1.4f), engine::kRed);
        }
    }
}
