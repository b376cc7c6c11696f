/*
 * Holds the current clusters of blocks and rebuilds them as blocks come, go or are placed.
 * UpdateBlocksList is the centre: it lists the blocks, has the outdated ones scanned, then either
 * searches for clusters again or restores the last search result, and raises Updated. Between
 * rebuilds InsertCluster edits the sets in place. A pair of revision numbers tells whether the
 * clusters are still those that the search found.
 */
#include "game/constructions/clusters/physics_gizmos.h"

#include "engine/render/gizmos.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/cluster_search.h"
#include "game/constructions/explosions/boom_controller.h"
#include "game/entities/blocks/block.h"
#include "game/interaction/items/item_controller.h"

namespace {

// The first block that matches each of the wanted things.
template <typename Wanted, typename Matches>
SharedBlockSet Pick(const BlockList& blocks, const std::vector<Wanted>& wanted, Matches matches) {
    if (wanted.empty()) return nullptr;
    SharedBlockSet picked = MakeBlockSet();
    for (const Wanted& one : wanted) {
        const auto found = std::ranges::find_if(blocks, [&](auto block) { return block && matches(*block, one); });
        // One miss makes the whole pick null, so callers never get a partial set.
        if (found == blocks.end()) return nullptr;
        // Add skips a block already picked, so two positions that match the same block yield a set
        // of one.
        picked->Add(*found);
    }
    return picked;
}

// The sides of the block's cell that no other member of the cluster covers.
void DrawOutline(const BlockView& block, const BlockViewSet& cluster) {
    constexpr float kDash = 0.1f;
    constexpr float kGap = 0.05f;
    const Color color = cluster.IsInCollapsedLever() ? engine::kRed : engine::kGreen;
    for (const Vec2& side : {engine::kDown, engine::kUp, engine::kRight, engine::kLeft}) {
        const auto covers = [&](Ref<BlockView> other) {
            return other && engine::Distance(other->Position(), block.Position() + side) < 0.5f;
        };
        if (std::ranges::any_of(cluster, covers)) continue;
        // Cells are one unit wide and follow the world's axes. For a block at (2, 3) and the right
        // side, a neighbour is expected near (3, 3), and the line joins (2.5, 2.5) and (2.5, 3.5).
        const Vec2 middle = block.Position() + side * 0.5f;
        const Vec2 half = engine::Perpendicular(side) * 0.5f;
        engine::Gizmos::DashedLine(middle - half, middle + half, kDash, kGap, color);
    }
}

}  // namespace

void PhysicsGizmos::OnStart() {
    if (const Ref<ItemController> items = ItemController::Instance()) {
        items->Added.Add(this, &PhysicsGizmos::OnItemAdded);
        items->Removed.Add(this, &PhysicsGizmos::OnItemRemove);
    }
    // Takes in the blocks that were there before the subscription above.
    UpdateBlocksList(false);
}

void PhysicsGizmos::OnItemAdded(Ref<BaseItemView> item) {
    if (item.As<BlockView>()) UpdateBlocksList(false);
}

void PhysicsGizmos::OnItemRemove(Ref<BaseItemView> item) {
    const Ref<BlockView> view = item.As<BlockView>();
    // A blast has the clusters rebuilt for all of its victims at once.
    if (!view || _isRemovingTogether || BoomController::Instance()->IsContains(view->Block())) return;

    // The set is shared, so whoever still holds it sees the mark disappear as well.
    if (const SharedBlockSet cluster = FindClusterContainingBlock(view)) cluster->SetCollapsedLever(false);
    // Bars the block from the new clusters even if the item controller still lists it.
    _blocksToRemove.push_back(view);
    UpdateBlocksList(true);
    // Needed besides the clearing inside the rebuild, which returns early when no blocks are left.
    _blocksToRemove.clear();
}

void PhysicsGizmos::RemoveTogether(const std::function<void()>& removals) {
    UpdateBlocksList(true);
    // While this is set, OnItemRemove returns at once: ten removals cost the two rebuilds around
    // them, not ten more.
    _isRemovingTogether = true;
    engine::Guard(typeid(*this), removals);
    _isRemovingTogether = false;
    UpdateBlocksList(true);
}

void PhysicsGizmos::OnBlockPlaced(Ref<BlockView> block) {
    if (!block || block->IsMarkedForDestruction()) return;
    // The block would only get there late in the frame, and the scan must see it where it stays.
    if (block->IsGridLocked()) {
        block->Block()->SetConstrains(engine::Constraints::FreezeAll);
        block->Block()->SnapToGrid();
    }
    UpdateBlocksList(false);
}

void PhysicsGizmos::UpdateBlocksList(bool resetCollapsedLeverClusters) {
    Log::Warning("[PhysicsGizmos] UpdateBlocksList");
    const Ref<ItemController> items = ItemController::Instance();
    _allBlocks = items ? items->GetViewsBy<BlockView>() : BlockList{};
    if (_allBlocks.empty()) return;

    // The scans follow the blocks alone. The search also follows what this one rebuild is asked to leave out or keep,
    // so what a search with such exceptions found is no answer to a rebuild without them.
    const bool isSpecial = HasExceptions();
    // Nothing at all means that no block differs from the last survey in this frame. An empty list
    // is another matter: no scan is due, but the clusters are still searched again.
    const std::optional<BlockList> outdated = _survey.Refresh(_allBlocks);
    if (outdated) {
        for (const Ref<BlockView>& block : *outdated) block->RaycastHit();
    }
    if (outdated || isSpecial || _isFoundSpecial) {
        FindClusters(!resetCollapsedLeverClusters);
        _isFoundSpecial = isSpecial;
    } else {
        UndoEdits();
    }

    // Listeners may create clusters in response; the flag stops CreateClusterFromExistingBlocks
    // from raising Updated again inside this call.
    _isUpdating = true;
    Updated.Raise();
    _isUpdating = false;
    _blocksToRemove.clear();
}

// The survey knows only the blocks, not what has been asked of this one rebuild.
bool PhysicsGizmos::HasExceptions() const {
    // A removed block matters here only while it is still listed; once it has left the list, the
    // survey notices the difference by itself.
    return std::ranges::find_first_of(_blocksToRemove, _allBlocks) != _blocksToRemove.end() ||
           !ToRemoveBlocks.empty() || std::ranges::any_of(_clusters, &BlockViewSet::IsInCollapsedLever);
}

void PhysicsGizmos::FindClusters(bool preserveCollapsedLeverClusters) {
    // Clusters that stay in the list are handed to the search as kept ones, so their members are
    // not grouped anew.
    std::erase_if(_clusters, [&](const SharedBlockSet& cluster) {
        return !preserveCollapsedLeverClusters || !cluster->IsInCollapsedLever();
    });
    BlockList seeds = _allBlocks;
    std::erase_if(seeds, [this](Ref<BlockView> block) { return Holds(ToRemoveBlocks, block); });
    _clusters = SearchClusters(std::move(_clusters), seeds, _blocksToRemove);

    _found.clear();
    // Copies of the member lists, not the shared sets, because InsertCluster takes blocks out of
    // those sets in place.
    for (const SharedBlockSet& cluster : _clusters) _found.push_back(cluster->blocks);
    // The counter only rises, so no edit can pass for an older state. If a search gets 5, an
    // insertion makes the revision 6; undoing returns it to 5, and the next insertion gets 7.
    _foundRevision = _revision = ++_revisionCount;
}

void PhysicsGizmos::UndoEdits() {
    // Without edits the same sets stay, which lets listeners recognise by the pointers that
    // nothing is new.
    if (_revision == _foundRevision) return;
    _clusters.clear();
    // Fresh sets, since the edited ones may still be in use elsewhere. No collapse mark is lost: a
    // rebuild with a marked cluster searches instead of coming here.
    for (const BlockList& blocks : _found) _clusters.push_back(MakeBlockSet(blocks));
    _revision = _foundRevision;
}

BlockList PhysicsGizmos::GetBlocks(Ref<BlockView> blockView) const {
    const SharedBlockSet cluster = FindClusterContainingBlock(blockView);
    return cluster ? cluster->ToList() : BlockList{};
}

void PhysicsGizmos::AddCollapsedLeverCluster(const SharedBlockSet& collapsedLeverCluster, bool isCollapsed) {
    if (!collapsedLeverCluster || collapsedLeverCluster->Count() == 0) return;
    // Set before the insertion, so that listeners to ClusterAdded already see the mark. Unlike
    // CreateClusterFromExistingBlocks, this does not raise Updated.
    collapsedLeverCluster->SetCollapsedLever(isCollapsed);
    InsertCluster(collapsedLeverCluster);
}

bool PhysicsGizmos::CreateClusterFromExistingBlocks(const SharedBlockSet& newCluster) {
    if (!newCluster || !CanCreateClusterFromBlocks(newCluster->blocks)) return false;
    InsertCluster(newCluster);
    if (!_isUpdating) Updated.Raise();
    return true;
}

void PhysicsGizmos::InsertCluster(const SharedBlockSet& cluster) {
    // Taken out first, or the loop below would find all its blocks among the members and empty it.
    std::erase(_clusters, cluster);
    const SetIndex members = IndexByBlock({cluster});
    // Walks a copy, because the body removes sets from the list and listeners may change it too.
    for (const SharedBlockSet& other : BlockSets(_clusters)) {
        const auto taken = std::erase_if(other->blocks, [&](Ref<BlockView> block) { return members.contains(block); });
        // Only a set emptied by this very insertion is dropped. Inserting b, c shrinks a, b to a,
        // while a set of c alone goes and is reported.
        if (taken == 0 || other->Count() > 0) continue;
        std::erase(_clusters, other);
        ClusterRemoved.Raise(other);
    }
    _clusters.push_back(cluster);
    // Marks the clusters as edited before anyone hears of it, so a rebuild started by a listener
    // can undo the insertion.
    _revision = ++_revisionCount;
    ClusterAdded.Raise(cluster);
}

void PhysicsGizmos::RemoveEmptyElementsFromClusters() {
    for (const SharedBlockSet& cluster : _clusters) engine::EraseDestroyed(cluster->blocks);
}

bool PhysicsGizmos::CanCreateClusterFromBlocks(const BlockList& blocks) const {
    // Empty references pass; each real block must already belong to a cluster, so this regroups
    // known blocks and brings in no new ones.
    const auto isInCluster = [this](Ref<BlockView> block) { return !block || FindClusterContainingBlock(block); };
    return !blocks.empty() && std::ranges::all_of(blocks, isInCluster);
}

SharedBlockSet PhysicsGizmos::CreateClusterFromBlockNames(const std::vector<std::string>& blockNames) const {
    return Pick(_allBlocks, blockNames, [](const BlockView& block, const auto& name) { return block.Name() == name; });
}

SharedBlockSet PhysicsGizmos::CreateClusterFromPositions(const std::vector<Vec2>& positions, float tolerance) const {
    // Within the tolerance the first block in list order is taken, not the nearest.
    return Pick(_allBlocks, positions, [tolerance](const BlockView& block, Vec2 position) {
        return engine::Distance(block.Position(), position) <= tolerance;
    });
}

std::optional<BlockList> PhysicsGizmos::GetClusterBlocks(int clusterIndex) const {
    // An index outside the list gives no value, which callers can tell from a cluster that is
    // empty.
    if (clusterIndex < 0 || clusterIndex >= std::ssize(_clusters)) return std::nullopt;
    return _clusters[clusterIndex]->ToList();
}

std::unordered_map<Ref<BlockView>, SharedBlockSet> PhysicsGizmos::GetBlocksClusterInfo(const BlockList& blocks) const {
    std::unordered_map<Ref<BlockView>, SharedBlockSet> info;
    for (const Ref<BlockView>& block : Existing(blocks)) {
        // Blocks outside the clusters get no entry, so a lookup must allow for a missing key.
        if (SharedBlockSet cluster = FindClusterContainingBlock(block)) info.emplace(block, std::move(cluster));
    }
    return info;
}

void PhysicsGizmos::OnDrawGizmos() {
    constexpr Color kOrange{1.0f, 0.5f, 0.0f};
    for (const SharedBlockSet& cluster : _clusters) {
        // Destroyed members can linger in a set and have to go before the dereference below.
        for (const Ref<BlockView>& block : Existing(cluster->blocks)) {
            DrawOutline(*block, *cluster);
            if (block->IsGrounded) engine::Gizmos::Disc(block->Position(), 0.1f, kOrange);
        }
    }
}
