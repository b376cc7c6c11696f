#pragma once

#include <unordered_set>

#include "game/constructions/blocks/block_view_set.h"

class BaseItemView;
class PhysicsGizmos;

// Finds the towers: the columns of a cluster that hang together and stand on the floor. A tower that has lost a block
// to damage counts as fallen from then on.
class DrawTowers : public Component {
public:
    const BlockSets& Towers() const { return _towers; }
    const BlockSets& Clusters() const;
    // The blocks that stood above or below one that died.
    const std::unordered_set<Ref<BlockView>>& BlocksToRemove() const { return _blocksToRemove; }
    // Changes whenever the towers, or which of them have fallen, may have changed.
    int Revision() const { return _revision; }
    // Null for a block that is destroyed or in no tower.
    SharedBlockSet TowerOf(Ref<BlockView> block) const;
    bool IsBlockInTowers(Ref<BlockView> block) const { return block && _towerOf.contains(block); }

    void Recalculate();

    static bool IsTower(const BlockViewSet& towerGroup);
    bool IsFalledTower(const BlockViewSet& towerGroup) const;
    // The blocks beneath it lead to one that is grounded.
    static bool HasGroundSupport(Ref<BlockView> block);
    // Through members of the group only; a link counts in either direction.
    static bool HasConnectionToBlock(Ref<BlockView> startBlock, Ref<BlockView> targetBlock,
                                     const BlockList& groupBlocks);

    void OnCreate() override;
    void OnDrawGizmos() override;

private:
    void FindTowers();
    void OnBlockRemoved(Ref<BaseItemView> item);

    Ref<PhysicsGizmos> _physicsGizmos;
    BlockSets _towers;
    SetIndex _towerOf;
    std::unordered_set<Ref<BlockView>> _blocksToRemove;
    int _clusterRevision = -1;
    int _revision = 0;
};

// The members of the group that `start` reaches through it, in the group's order; a link counts in either direction.
BlockList ConnectedBlocks(Ref<BlockView> start, const BlockList& group);
