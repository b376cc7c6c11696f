#pragma once

#include <vector>

#include "game/prelude.h"

class BlockView;

using BlockList = std::vector<Ref<BlockView>>;

// An ordered set of blocks: a cluster, a tower or a lever. A destroyed member stays until somebody takes it out.
class BlockViewSet {
public:
    BlockList blocks;
};
