#pragma once

#include "game/constructions/blocks/block_view_set.h"

// Groups blocks by their neighbour links, and makes the groups of free blocks dynamic on the way. The result begins
// with the `kept` clusters, whose members join no other; the rest follow in the order of their seeds. The `excluded`
// blocks join none.
BlockSets SearchClusters(BlockSets kept, const BlockList& seeds, const BlockList& excluded);
