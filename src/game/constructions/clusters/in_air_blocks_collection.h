#pragma once

#include <memory>

#include "game/constructions/blocks/block_view_set.h"

// Keeps the clusters as they were at the registry's last rebuild.
class InAirBlocksCollection : public Component {
public:
    const std::vector<std::shared_ptr<BlockViewSet>>& AllClusters() const { return _allClusters; }

private:
    std::vector<std::shared_ptr<BlockViewSet>> _allClusters;
};
