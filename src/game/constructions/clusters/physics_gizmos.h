#pragma once

#include <memory>

#include "game/constructions/blocks/block_view_set.h"
#include "game/shell/scene_singleton.h"

// The registry of clusters: the groups of blocks that touch.
class PhysicsGizmos : public SceneSingleton<PhysicsGizmos> {
public:
    const std::vector<std::shared_ptr<BlockViewSet>>& Clusters() const { return _clusters; }
    // The members of the block's cluster; empty when it is in none.
    BlockList GetBlocks(Ref<BlockView> blockView) const;
    std::shared_ptr<BlockViewSet> FindClusterContainingBlock(Ref<BlockView> block) const;
    // A block has stopped being a placement ghost, and joins the cluster that it touches.
    void OnBlockPlaced(Ref<BlockView> block);

private:
    std::vector<std::shared_ptr<BlockViewSet>> _clusters;
};
