#pragma once

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "game/constructions/blocks/block_actions.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/entities/blocks/block.h"
#include "playtest/block_plans.h"
#include "support/game/game_test.h"

using playtest::BlockAt;
using playtest::BuildPlan;
using playtest::Cell;
using playtest::PutBlock;

// A test of blocks in the real room. When it ends, every figure must be sound.
class ConstructionTest : public GameTest {
protected:
    void SetUp() override { Play(); }
    void TearDown() override;

    static PhysicsGizmos& Registry() { return *PhysicsGizmos::Instance(); }
    static void Kill(Ref<BlockView> block);
    static void Delete(Ref<BlockView> block);
    static void MakeUnbreakable(const BlockList& blocks);

    // The block that carries all of them, when they are one figure with nothing else in it.
    static Ref<BlockView> RootOfFigure(const BlockList& blocks);
    // Each has its own frozen body, on the grid and at a right angle.
    static testing::AssertionResult AreFixed(const BlockList& blocks);
    // Every block has a body or rides on its parent's, and every collider copy stands for a welded block.
    static testing::AssertionResult FiguresAreSound();
};
