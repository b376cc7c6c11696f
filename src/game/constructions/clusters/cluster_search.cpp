/*
 * Turns the links between blocks into clusters in two passes. GrowFrom first fills outwards from
 * each seed, through blocks that share the seed's grid lock; the merge then joins clusters linked
 * across that divide. Both passes rely on _clusterOf, which records where the fill put a block.
 * Merging does not update it: an emptied slot in _clusters shows that a cluster has been absorbed.
 */
#include "game/constructions/clusters/cluster_search.h"

#include <set>

#include "game/constructions/blocks/block_actions.h"
#include "game/constructions/blocks/block_view.h"

namespace {

constexpr int kNoCluster = -1;

class ClusterSearch {
public:
    ClusterSearch(BlockSets kept, const BlockList& excluded)
        : _clusters(std::move(kept)), _clusterOf(IndexByBlock(_clusters)), _firstNew(ClusterCount()) {
        // The entry makes the fill treat the block as already taken, and -1 is below any index, so
        // the merge ignores it as well. A block that is in a kept cluster keeps its entry there.
        for (const Ref<BlockView>& block : excluded) _clusterOf.try_emplace(block, kNoCluster);
    }

    void GrowFrom(Ref<BlockView> seed) {
        if (!seed || _clusterOf.contains(seed)) return;
        const bool isGridLocked = seed->IsGridLocked();
        _clusters.push_back(MakeBlockSet());
        FloodFill(seed, isGridLocked);
        // Must happen before the merge, while the cluster holds free blocks only; later it may
        // contain grid-locked ones, which this would take off the grid.
        if (!isGridLocked) MakeClusterDynamic(_clusters.back()->blocks);
    }

    // The fill keeps fixed and free blocks apart; here each cluster takes in the later ones that it has links to.
    BlockSets MergeClustersWithCommonBlocks() && {
        // Starting here, together with the rule that only later clusters are absorbed, leaves the
        // kept ones untouched.
        for (int i = _firstNew; i < ClusterCount(); ++i) {
            if (_clusters[i]) AbsorbLinkedClusters(i);
        }
        std::erase(_clusters, nullptr);
        return std::move(_clusters);
    }

private:
    int ClusterCount() const { return static_cast<int>(_clusters.size()); }

    // Depth first. The order of the members decides which block carries a figure later on.
    void FloodFill(Ref<BlockView> seed, bool isGridLocked) {
        BlockList pending{seed};
        while (!pending.empty()) {
            const Ref<BlockView> block = pending.back();
            pending.pop_back();
            if (!block || block->IsGridLocked() != isGridLocked) continue;
            // A block can wait in the list several times, once for each link to it; only its first
            // visit counts.
            if (!_clusterOf.try_emplace(block, ClusterCount() - 1).second) continue;
            _clusters.back()->blocks.push_back(block);
            // Pushed in reverse because the last one in is the first one out: links a, b, c are
            // visited starting with a.
            pending.insert(pending.end(), block->Links().rbegin(), block->Links().rend());
        }
    }

    // Always the earliest of those linked so far, looking at each member only once.
    void AbsorbLinkedClusters(int index) {
        BlockList& members = _clusters[index]->blocks;
        std::set<int> linked;
        for (std::size_t seen = 0;;) {
            for (; seen < members.size(); ++seen) CollectLaterClusters(*members[seen], index, linked);
            if (linked.empty()) return;
            // Moving the set out leaves a null slot, so it is not collected twice and the outer
            // loop passes over it. Its members are examined in the next round: if cluster 2 links
            // to 3 and 5, and 3 links to 4, the order is 3, 4, 5.
            const SharedBlockSet absorbed = std::move(_clusters[linked.extract(linked.begin()).value()]);
            members.insert(members.end(), absorbed->begin(), absorbed->end());
        }
    }

    void CollectLaterClusters(const BlockView& block, int index, std::set<int>& linked) const {
        for (const Ref<BlockView>& neighbor : block.Links()) {
            const auto found = _clusterOf.find(neighbor);
            if (found != _clusterOf.end() && found->second > index && _clusters[found->second]) {
                linked.insert(found->second);
            }
        }
    }

    // Declared in this order because the constructor derives the index and the first new position
    // from the clusters.
    BlockSets _clusters;
    SetIndex _clusterOf;
    int _firstNew;
};

}  // namespace

BlockSets SearchClusters(BlockSets kept, const BlockList& seeds, const BlockList& excluded) {
    ClusterSearch search(std::move(kept), excluded);
    for (const Ref<BlockView>& seed : seeds) search.GrowFrom(seed);
    return std::move(search).MergeClustersWithCommonBlocks();
}
