/*
 * Checks how blocks are joined into figures under one root, snapped to the grid and taken apart
 * again. PressFreeze and the handlers weld neighbors together, and the block they start from
 * becomes the root. The tests then move the figure, replace its root or delete parts of it, and
 * check that the remaining blocks have a sound root or bodies of their own. Loops clear their
 * blocks after each round, because the next plan is built on the same cells.
 */
#include "game/constructions/figures/blocks_handlers.h"
#include "game/constructions/figures/figure_snap.h"
#include "game/constructions/figures/figure_visitors.h"
#include "game/constructions/figures/welding.h"
#include "game/entities/blocks/parent_collider_aggregator.h"
#include "game/entities/parameters/entity_parameters.h"
#include "support/game/construction_test.h"

using Game::Core::EntityParameters;

using Figures = ConstructionTest;

TEST(FigureSnap, TakesTheNearestRightAngleAndCell) {
    // At equal distance the smaller right angle wins: 135 goes to 90, 225 to 180 and 315 to 0.
    // Angles outside a full turn are wrapped first: -60 is 300, nearest to 270, and 710 is 350,
    // nearest to 0.
    const std::pair<float, float> angles[] = {{44, 0}, {46, 90}, {135, 90}, {225, 180}, {315, 0}, {-60, 270}, {710, 0}};
    for (const auto& [angle, snapped] : angles) EXPECT_EQ(SnapAngle(angle), snapped) << angle;
    // Cell centers lie at halves, so both coordinates are midway between two cells: x goes down
    // and y goes up.
    EXPECT_EQ(SnapPositionToGrid({1.0f, 2.0f}), Vec2(0.5f, 2.5f));
}

TEST_F(Figures, ANewRootTakesOverTheParametersEvenWithinOneFrame) {
    const BlockList row = BuildPlan({"###"});
    PressFreeze(row[0]);
    // Only the old root has this parameter and the joint below. After the change of root the
    // parameter must be found on the new one, and the joint must be gone from the old.
    row[0]->Get<EntityParameters>()->parameters.push_back({.name = "heirloom"});
    row[0]->Object().Add<engine::TargetJoint>();

    FreezeBlocksHandler().Handle(row[2], row);
    EXPECT_EQ(RootOfFigure(row), row[2]);
    EXPECT_TRUE(FiguresAreSound());
    EXPECT_TRUE(row[2]->Get<EntityParameters>()->Has("heirloom"));
    EXPECT_FALSE(row[0]->Get<engine::TargetJoint>());

    DeleteItemVisistor dissolver(true);
    // Starts from a block that is not the root, yet the whole figure must dissolve and each block
    // get its own body back.
    row[1]->Accept(dissolver);
    for (const Ref<BlockView>& block : row) EXPECT_TRUE(block->Body() && !block->Get<ParentColliderAggregator>());
}

TEST_F(Figures, SnappingLiftsAFigureOutOfTheFloor) {
    const BlockList row = BuildPlan({"###"});
    PressFreeze(row[0]);
    // -60 degrees snaps to -90, which turns the row straight down from its root. From (0, 1) the
    // third block would lie at (0, -1), under the floor, so the figure is lifted by one cell and
    // the root ends at (0, 2).
    row[0]->Object().SetPose(Cell(0, 1) + 0.2f, -60.0f);
    PressFreeze(row[1]);
    EXPECT_TRUE(AreFixed(row));
    EXPECT_EQ(BlockAt(0, 2), row[0]);
    EXPECT_EQ(BlockAt(0, 0), row[2]);
}

TEST_F(Figures, AFigureWithAHoleIsStillFixedWholeFromEitherSide) {
    for (const int pressed : {0, 3}) {
        BlockList row = BuildPlan({"####"});
        PressFreeze(row[0]);
        // Splits the figure into the root alone and a pair beyond the gap. Pressing either side
        // must fix both parts.
        Delete(row[1]);
        Play().Frames(2);
        PressFreeze(row[pressed]);
        EXPECT_TRUE(AreFixed(Existing(row))) << pressed;
        for (const Ref<BlockView>& block : Existing(row)) Delete(block);
        Play().Frames();
    }
}

TEST_F(Figures, ARootThatGoesLeavesTheOthersAsOneFigure) {
    // The root is a bomb in the first plan and a stone in the second; what is left must come out
    // the same.
    for (const std::string_view plan : {"T###", "####"}) {
        const BlockList row = BuildPlan({plan});
        PressFreeze(row[0]);
        ASSERT_EQ(RootOfFigure(row), row[0]) << plan;
        Delete(row[0]);
        Play().Frames(3);
        EXPECT_TRUE(RootOfFigure({row[1], row[2], row[3]})) << plan;
        for (const Ref<BlockView>& block : Existing(row)) Delete(block);
        Play().Frames();
        EXPECT_THAT(Existing(row), testing::IsEmpty());
    }
}

TEST_F(Figures, ARootWithoutNeighborsLeavesTheOthersLoose) {
    const BlockList row = BuildPlan({"###"});
    PressFreeze(row[0]);
    Delete(row[1]);
    // With its only neighbor already gone, the root has no block next to it to hand the figure to.
    // The last block must survive this.
    Delete(row[0]);
    Play().Frames(3);
    EXPECT_THAT(Existing(row), testing::ElementsAre(row[2]));
}

// A bomb that roots a figure hands it on to the first block welded under it, unless that one is going too.
TEST_F(Figures, ARootThatGoesAfterItsFirstBlockLeavesTheRestAsOneFigure) {
    const BlockList square = BuildPlan({"##", "T#"});
    PressFreeze(square[0]);
    ASSERT_EQ(RootOfFigure(square), square[0]);
    // Index 0 of the figure's list is the root, so index 1 is the first block welded under it.
    Delete(FigureOf(*square[0])[1]);
    Delete(square[0]);
    Play().Frames(3);
    const BlockList rest = Existing(square);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_TRUE(RootOfFigure(rest));
}

TEST_F(Figures, TheSnapKeyPinsTheGrabbedBlockUntilItIsPressedAgain) {
    const Ref<BlockView> box = PutBlock("Wood Box", Cell(0, 3) + 0.3f, 50.0f);
    // The joint marks the block as grabbed. It is disabled so that it does not pull the box while
    // the snap is measured.
    box->Object().Add<engine::TargetJoint>().SetEnabled(false);
    Play().Key("E");
    Play().Wait(0.5f);
    EXPECT_LT(engine::Distance(box->Position(), Cell(0, 3)), 0.05f);
    EXPECT_NEAR(box->Object().Angle(), 90.0f, 0.1f);

    Play().Key("E");
    Play().Wait(0.5f);
    // Once released, the box must have fallen by more than a whole cell.
    EXPECT_LT(box->Position().y, Cell(0, 2).y);
}

TEST_F(Figures, AWeldAroundARootThatGoesLeavesTheOthersLooseWithBodies) {
    const BlockList row = BuildPlan({"###"});
    PressFreeze(row[0]);
    ASSERT_TRUE(RootOfFigure(row));
    // Destruction takes effect later in the frame, so the block still exists when Weld makes it
    // the root. The other two are checked before that frame runs, when they must already be free
    // of the root.
    engine::Destroy(row[2]->Object());
    Weld(row, row[2]);
    for (const Ref<BlockView>& block : {row[0], row[1]}) {
        EXPECT_TRUE(block->Body() && !block->Object().Parent()) << block->Name();
    }
    // Lets the pending destruction happen within the test.
    Play().Frames();
}
