#pragma once

#include <initializer_list>
#include <string_view>

#include "game/constructions/blocks/block_view_set.h"

// Puts blocks straight into the room, for tests and benchmarks that are not about getting them there.
namespace playtest {

// The centre of a grid cell. Row 0 stands on the floor, and column 0 is just right of the room's middle.
inline Vec2 Cell(int column, int row) { return {static_cast<float>(column) + 0.5f, static_cast<float>(row) - 3.5f}; }

// Registers it like a spawned item.
Ref<BlockView> PutBlock(std::string_view item, Vec2 position, float angle = 0.0f);

// Builds from the floor up, left to right, starting at column 0. The rows are listed as they are seen, the last on the
// floor: '#' is Stone, 'T' is TNT, and anything else is air.
BlockList BuildPlan(std::initializer_list<std::string_view> rows);

// The registered block whose centre is in that cell, if any.
Ref<BlockView> BlockAt(int column, int row);

}  // namespace playtest
