#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/constructions/clusters/block_survey.h"
#include "game/shell/router.h"
#include "game/shell/scene_singleton.h"
#include "game/shell/window.h"

class BaseItemView;

// The registry of clusters: the groups of blocks that touch. It rebuilds them when a block comes or goes and when a
// collapse asks for it; in between they stay as they were, wherever the blocks move.
class PhysicsGizmos : public SceneSingleton<PhysicsGizmos> {
public:
    Event<> Updated;
    // Only for clusters that are put in by hand, between rebuilds.
    Event<SharedBlockSet> ClusterAdded;
    Event<SharedBlockSet> ClusterRemoved;
    // These never seed a cluster.
    BlockList ToRemoveBlocks;

    const BlockSets& Clusters() const { return _clusters; }
    // While this is the same, so are the clusters and what their blocks know of one another.
    int Revision() const { return _revision; }
    // The members of the block's cluster; empty when it is in none.
    BlockList GetBlocks(Ref<BlockView> blockView) const;
    SharedBlockSet FindClusterContainingBlock(Ref<BlockView> block) const { return FirstSetHolding(_clusters, block); }

    // Rescans the blocks and rebuilds the clusters. Without any block, nothing happens.
    void UpdateBlocksList(bool resetCollapsedLeverClusters);
    // The next rebuild leaves these out.
    void AddBlocksToRemove(BlockList blocksToRemove) { _blocksToRemove = std::move(blocksToRemove); }
    // Runs a function that removes many blocks, with a rebuild before and after it instead of one for each.
    void RemoveTogether(const std::function<void()>& removals);
    // A block has stopped being a placement ghost, and joins the cluster that it touches.
    void OnBlockPlaced(Ref<BlockView> block);
    // Makes the set a cluster of its own, taking its members out of theirs.
    void AddCollapsedLeverCluster(const SharedBlockSet& collapsedLeverCluster, bool isCollapsed);
    void RemoveEmptyElementsFromClusters();

    // False, and no change, when the set is empty or one of its blocks is in no cluster.
    bool CreateClusterFromExistingBlocks(const SharedBlockSet& newCluster);
    bool CanCreateClusterFromBlocks(const BlockList& blocks) const;
    // These two give a set that is not registered; null when nothing is asked for, or something is not found.
    SharedBlockSet CreateClusterFromBlockNames(const std::vector<std::string>& blockNames) const;
    SharedBlockSet CreateClusterFromPositions(const std::vector<Vec2>& positions, float tolerance) const;
    std::optional<BlockList> GetClusterBlocks(int clusterIndex) const;
    std::unordered_map<Ref<BlockView>, SharedBlockSet> GetBlocksClusterInfo(const BlockList& blocks) const;

    void OnStart() override;
    void OnDrawGizmos() override;

private:
    void OnItemAdded(Ref<BaseItemView> item);
    void OnItemRemove(Ref<BaseItemView> item);
    bool HasExceptions() const;
    void FindClusters(bool preserveCollapsedLeverClusters);
    void UndoEdits();
    void InsertCluster(const SharedBlockSet& cluster);

    BlockSets _clusters;
    BlockList _allBlocks;
    BlockList _blocksToRemove;
    BlockSurvey _survey;
    // What the last search found, which is what another would while the survey stays the same.
    std::vector<BlockList> _found;
    int _foundRevision = 0;
    // Whether that search had exceptions.
    bool _isFoundSpecial = false;
    int _revision = 0;
    int _revisionCount = 0;
    bool _isRemovingTogether = false;
    bool _isUpdating = false;
};

class PhysicsGizmosWindow : public AbstractWindowUi {};

class PhysicsGizmosRouter : public IRouter {
public:
    void Init() override {}
};
