#pragma once

#include "game/constructions/blocks/block_view_set.h"

// How a construction that gives way is sent off. The two vectors hold the ends of random ranges, for each unit of mass.
struct FigureThrow {
    Vec2 sideForce;
    Vec2 upwardForce;
    float rotationForce;
    float torqueMultiplier = 1.0f;

    // Up and toward the rest of the blocks; any way at all when it is alone. Nothing happens to a block without a body.
    void ApplyForceToMainBlock(BlockView& mainBlock, const BlockList& blocks) const;
    void ApplyRandomForce(BlockView& block, const BlockList& blocks) const;

    Vec2 GetRandomForce(const BlockList& blocks) const;
    Vec2 GetFinalRandomForce(Vec2 forceDirection, const BlockList& blocks) const;
};

// Any one of the blocks that still exist, to carry the figure; empty when there is none.
Ref<BlockView> FindMainBlockForFreeze(const BlockList& blocks);
