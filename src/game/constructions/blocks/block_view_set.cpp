/*
 * Builds and edits ordered lists of blocks and finds the set that holds a given block. Add, Remove
 * and Contains search the list one by one, while AddAll and IndexByBlock hash the blocks to stay
 * fast on long lists. MakeBlockSet takes its list as it is, so keeping out duplicates there is up
 * to the caller.
 */
#include "game/constructions/blocks/block_view_set.h"

#include <unordered_set>

BlockList Existing(BlockList blocks) {
    engine::EraseDestroyed(blocks);
    return blocks;
}

bool BlockViewSet::Intersects(const BlockViewSet& other) const {
    return std::ranges::find_first_of(blocks, other.blocks) != blocks.end();
}

void BlockViewSet::Add(Ref<BlockView> block) {
    if (!Contains(block)) blocks.push_back(block);
}

void BlockViewSet::AddAll(const BlockList& more) {
    std::unordered_set<Ref<BlockView>> members(blocks.begin(), blocks.end());
    for (const Ref<BlockView>& block : more) {
        // The lookup grows along with the list, so repeats within the new blocks drop out too: a
        // plus b, b, a gives a, b.
        if (members.insert(block).second) blocks.push_back(block);
    }
}

bool BlockViewSet::Remove(Ref<BlockView> block) {
    const auto found = std::ranges::find(blocks, block);
    if (found == blocks.end()) return false;
    blocks.erase(found);
    return true;
}

void BlockViewSet::Clear() {
    blocks.clear();
    _isInCollapsedLever = false;
}

SharedBlockSet MakeBlockSet(BlockList blocks) {
    auto set = std::make_shared<BlockViewSet>();
    set->blocks = std::move(blocks);
    return set;
}

SharedBlockSet FirstSetHolding(const BlockSets& sets, Ref<BlockView> block) {
    const auto found = std::ranges::find_if(sets, [&](const SharedBlockSet& set) { return set->Contains(block); });
    return found == sets.end() ? nullptr : *found;
}

SetIndex IndexByBlock(const BlockSets& sets) {
    SetIndex index;
    for (int i = 0; i < std::ssize(sets); ++i) {
        // The earlier entry wins: a block in sets 0 and 2 stays at 0. The positions hold only
        // while the list of sets keeps its order.
        for (const Ref<BlockView>& block : *sets[i]) index.try_emplace(block, i);
    }
    return index;
}
