#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/prelude.h"

class BlockView;

using BlockList = std::vector<Ref<BlockView>>;

inline bool Holds(const BlockList& blocks, Ref<BlockView> block) {
    return std::ranges::find(blocks, block) != blocks.end();
}

// A copy without the blocks that have been destroyed.
BlockList Existing(BlockList blocks);

// An ordered set of blocks: a cluster, a tower or a lever. A destroyed member stays until somebody takes it out.
class BlockViewSet {
public:
    BlockList blocks;
    int BloodId = 0;

    int Count() const { return static_cast<int>(blocks.size()); }
    const BlockList& Blocks() const { return blocks; }
    BlockList ToList() const { return blocks; }
    auto begin() const { return blocks.begin(); }
    auto end() const { return blocks.end(); }

    bool Contains(Ref<BlockView> block) const { return Holds(blocks, block); }
    bool Intersects(const BlockViewSet& other) const;
    void Add(Ref<BlockView> block);
    // In linear time, unlike a loop of Add.
    void AddAll(const BlockList& more);
    bool Remove(Ref<BlockView> block);
    void UpdateBlocks(BlockList newBlocks) { blocks = std::move(newBlocks); }
    void Clear();

    // A cluster so marked never merges, and survives the rebuilds that ask for it.
    bool IsInCollapsedLever() const { return _isInCollapsedLever; }
    void SetCollapsedLever(bool isCollapsed) { _isInCollapsedLever = isCollapsed; }
    bool IsFalledTower() const { return _isFalledTower; }
    void SetFalledTower(bool isFalledTower) { _isFalledTower = isFalledTower; }

private:
    bool _isInCollapsedLever = false;
    bool _isFalledTower = false;
};

// Sets are shared: a collapse goes on with its set for some frames after a rebuild has replaced it.
using SharedBlockSet = std::shared_ptr<BlockViewSet>;
using BlockSets = std::vector<SharedBlockSet>;

SharedBlockSet MakeBlockSet(BlockList blocks = {});
// Null when none holds the block.
SharedBlockSet FirstSetHolding(const BlockSets& sets, Ref<BlockView> block);

// Leads from each block to the position of the first set that holds it.
using SetIndex = std::unordered_map<Ref<BlockView>, int>;
SetIndex IndexByBlock(const BlockSets& sets);
