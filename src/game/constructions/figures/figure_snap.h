#pragma once

#include "game/constructions/blocks/block_view_set.h"

// The nearest centre of a cell of the grid that figures snap to.
Vec2 SnapPositionToGrid(Vec2 position);

// The nearest of 0, 90, 180 and 270; the earlier one on a tie.
float SnapAngle(float angle);

// Stops a figure, turns it to the right angle that moves its blocks least and puts it on the grid, high enough for all
// of `blocks` to be above the floor.
void SnapFigure(BlockView& root, const BlockList& blocks);
