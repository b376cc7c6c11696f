/*
 * Splits the clusters into columns and keeps as a tower the connected part around a column's
 * lowest block, if it has ground support. Cluster updates drive the rebuild, which is skipped
 * while the cluster revision stays the same. Separately, a block's death marks its neighbours
 * above and below, and a tower holding a marked block counts as fallen. Both paths raise the
 * revision that users of the towers compare.
 */
#include "game/constructions/structure/draw_towers.h"

#include <numeric>

#include "engine/render/gizmos.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/interaction/items/item_controller.h"

namespace {

constexpr float kColumnTolerance = 0.5f;
constexpr float kFallenMarkTolerance = 0.2f;

// A column's x is that of its first block.
std::vector<BlockList> SplitIntoColumns(const BlockViewSet& cluster) {
    // The two lists run in parallel: columns[i] belongs to keys[i].
    std::vector<BlockList> columns;
    std::vector<float> keys;
    for (const Ref<BlockView>& block : cluster) {
        if (!block) continue;
        const float x = block->Position().x;
        // The distance is taken from the key, not from the latest member. After a first block at x
        // 2.0, one at 2.4 joins its column, but one at 2.8 opens a new one, though it is only 0.4
        // from the second.
        const auto key = std::ranges::find_if(keys, [x](float k) { return std::abs(k - x) <= kColumnTolerance; });
        if (key != keys.end()) {
            columns[key - keys.begin()].push_back(block);
        } else {
            keys.push_back(x);
            columns.push_back({block});
        }
    }
    return columns;
}

Ref<BlockView> Lowest(const BlockList& blocks) {
    // The list must not be empty; a column is created with its first block, so it never is.
    return std::ranges::min(blocks, {}, [](Ref<BlockView> block) { return block->Position().y; });
}

}  // namespace

BlockList ConnectedBlocks(Ref<BlockView> start, const BlockList& group) {
    SetIndex position;
    for (int i = 0; i < std::ssize(group); ++i) {
        if (group[i]) position.try_emplace(group[i], i);
    }
    if (!position.contains(start)) return {};

    // Union-find, since the links are stored on one side only.
    std::vector<int> leader(group.size());
    std::iota(leader.begin(), leader.end(), 0);
    // Each step also points an index at its grandparent, which shortens later walks. With leaders
    // {0, 0, 1, 2}, find(3) goes from 3 to 1 to 0 and leaves 3 pointing at 1.
    const auto find = [&leader](int i) {
        while (leader[i] != i) i = leader[i] = leader[leader[i]];
        return i;
    };
    for (int i = 0; i < std::ssize(group); ++i) {
        if (!group[i]) continue;
        for (const Ref<BlockView>& neighbor : group[i]->Links()) {
            if (const auto other = position.find(neighbor); other != position.end())
                leader[find(i)] = find(other->second);
        }
    }

    BlockList connected;
    const int wanted = find(position[start]);
    for (int i = 0; i < std::ssize(group); ++i) {
        // Null entries were never joined to anything, so they are still their own leaders and drop
        // out here.
        if (find(i) == wanted) connected.push_back(group[i]);
    }
    return connected;
}

void DrawTowers::OnCreate() {
    _physicsGizmos = engine::Find<PhysicsGizmos>();
    if (const Ref<ItemController> items = ItemController::Instance()) {
        items->BeforeRemoved.Add(this, &DrawTowers::OnBlockRemoved);
    }
    if (_physicsGizmos) _physicsGizmos->Updated.Add(this, &DrawTowers::Recalculate);
}

const BlockSets& DrawTowers::Clusters() const { return _physicsGizmos->Clusters(); }

SharedBlockSet DrawTowers::TowerOf(Ref<BlockView> block) const {
    // The membership test comes first because at() throws for a block without an entry.
    return IsBlockInTowers(block) ? _towers[_towerOf.at(block)] : nullptr;
}

void DrawTowers::Recalculate() {
    if (!_physicsGizmos || _clusterRevision == _physicsGizmos->Revision()) return;
    _clusterRevision = _physicsGizmos->Revision();
    FindTowers();
}

void DrawTowers::FindTowers() {
    _towers.clear();
    for (const SharedBlockSet& cluster : Clusters()) {
        for (const BlockList& column : SplitIntoColumns(*cluster)) {
            // A block that shares the column but has no chain of links within it down to the
            // lowest one is cut off here, such as one above a gap.
            SharedBlockSet trimmed = MakeBlockSet(ConnectedBlocks(Lowest(column), column));
            if (IsTower(*trimmed)) _towers.push_back(std::move(trimmed));
        }
    }
    // The index holds positions in _towers, so it can be built only once that list is complete.
    _towerOf = IndexByBlock(_towers);
    ++_revision;
}

bool DrawTowers::IsTower(const BlockViewSet& towerGroup) { return std::ranges::any_of(towerGroup, HasGroundSupport); }

bool DrawTowers::IsFalledTower(const BlockViewSet& towerGroup) const {
    return std::ranges::any_of(towerGroup, [this](Ref<BlockView> block) { return _blocksToRemove.contains(block); });
}

bool DrawTowers::HasGroundSupport(Ref<BlockView> block) {
    // Overlapping blocks can each be beneath the other. A second walker at half the pace notices the circle.
    Ref<BlockView> follower = block;
    // Take A and B, each beneath the other, starting from A. The pair (block, follower) becomes
    // (B, A), (A, B), (B, B), and the walk ends with false. Without a circle, block runs out first
    // and the loop ends.
    for (bool moveFollower = false; block; moveFollower = !moveFollower) {
        if (block->IsGrounded) return true;
        block = block->UnderBlockView();
        if (moveFollower) follower = follower->UnderBlockView();
        if (block == follower) return false;
    }
    return false;
}

bool DrawTowers::HasConnectionToBlock(Ref<BlockView> startBlock, Ref<BlockView> targetBlock,
                                      const BlockList& groupBlocks) {
    // False as well when the start is not in the group, since nothing is connected then.
    return Holds(ConnectedBlocks(startBlock, groupBlocks), targetBlock);
}

void DrawTowers::OnBlockRemoved(Ref<BaseItemView> item) {
    const Ref<BlockView> removed = item.As<BlockView>();
    // Only deaths count; a block removed in some other way marks nothing.
    if (!removed || !removed->IsDead()) return;
    engine::EraseDestroyed(_blocksToRemove);
    for (const Ref<BlockView>& neighbor : removed->Blocks()) {
        // Keeps only neighbours in nearly the same column: one 0.1 to the side is marked, one a
        // full unit to the side is not.
        if (std::abs(neighbor->Position().x - removed->Position().x) > kFallenMarkTolerance) continue;
        // A neighbour marked before leaves the revision alone, which spares a needless new search.
        if (_blocksToRemove.insert(neighbor).second) ++_revision;
    }
}

void DrawTowers::OnDrawGizmos() {
    for (const SharedBlockSet& tower : _towers) {
        for (const Ref<BlockView>& block : Existing(tower->blocks)) {
            engine::Gizmos::WireBox(block->Position(), Vec2(1.1f), engine::kYellow);
        }
    }
}
