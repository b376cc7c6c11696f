#pragma once

#include "game/constructions/blocks/block_view_set.h"

class DrawTowers;

namespace engine::physics {
class QueryMemo;
}

// The levers that hang on the towers. Each begins with the tower block that it starts from. The memo keeps what the
// physics said between searches.
BlockSets SearchLevers(const DrawTowers& towers, engine::physics::QueryMemo& memo);

// The first of its members that is in a tower, if any.
Ref<BlockView> GetFulcrumBlock(const BlockViewSet& lever, const DrawTowers& towers);
