#pragma once

#include "game/constructions/blocks/block_view_set.h"

class DrawTowers;

// The levers that hang on the towers. Each begins with the tower block that it starts from.
BlockSets SearchLevers(const DrawTowers& towers);

// The first of its members that is in a tower, if any.
Ref<BlockView> GetFulcrumBlock(const BlockViewSet& lever, const DrawTowers& towers);
