#pragma once

#include "game/constructions/blocks/block_view_set.h"

class PhysicsGizmos;

// Keeps the clusters as they were at the registry's last rebuild, and marks their blocks.
class InAirBlocksCollection : public Component {
public:
    const BlockSets& AllClusters() const { return _allClusters; }

    void OnCreate() override;

private:
    void OnUpdate();
    static void RemoveAllJoints();
    void ConnectAllClustersWithJoints();

    Ref<PhysicsGizmos> _physicsGizmos;
    BlockSets _allClusters;
};
