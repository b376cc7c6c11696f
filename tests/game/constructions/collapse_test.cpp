/*
 * Checks when a construction gives way and how blast damage reaches its blocks. Kill and Blast
 * trigger collapses and damage, while Delete takes a block away without starting a collapse.
 * Blasts are collected by BoomController and applied together after a short wait, so the tests let
 * frames pass before they read wounds. Limits for levers are set from the lever's measured weight,
 * just at it or just below it.
 */
#include "game/constructions/collapse/collapse_figure.h"
#include "game/constructions/collapse/collapse_lever.h"
#include "game/constructions/explosions/boom_controller.h"
#include "game/constructions/structure/draw_levers.h"
#include "game/shell/config/global_config_controller.h"
#include "support/game/construction_test.h"

class Collapse : public ConstructionTest {
protected:
    // Needs a lever to exist, since at(0) throws on an empty list.
    static float LeverWeight() {
        const Ref<DrawLevers> levers = engine::Find<DrawLevers>();
        return levers->WeightOf(levers->Levers().at(0));
    }

    static void Blast(Ref<BlockView> block, float amount) {
        BoomController::Instance()->AddToExplode(
            block->Block(), {amount, Vec2(), Vec2(), Game::Core::DamageCause::kExplosion, nullptr}, nullptr);
    }

    static float Wounds(Ref<BlockView> block) {
        return block->Block()->Health->maxHP - block->Block()->Health->CurrentHP;
    }
};

TEST_F(Collapse, DeletingALivingBlockStartsNone) {
    const BlockList tower = BuildPlan({"#", "#", "#"});
    Delete(tower[1]);
    Play().Wait(0.5f);
    // The upper block stays fixed although nothing is left under it.
    EXPECT_TRUE(AreFixed({tower[0], tower[2]}));
}

TEST_F(Collapse, ALeverLosesItsFulcrumOnlyAboveTheLimit) {
    BuildPlan({"###",  //
               "#    # #"});
    const Ref<BlockView> fulcrum = BlockAt(0, 1);
    LiveConfig().ConstructionsMaxForce = LeverWeight();
    // This block stands apart from the lever. Its death only starts the check and takes no weight
    // off, and the one at x = 7 does the same for the second check.
    Kill(BlockAt(5, 0));
    Play().Wait(0.5f);
    EXPECT_TRUE(AreFixed({fulcrum}));

    LiveConfig().ConstructionsMaxForce -= 0.1f;
    Kill(BlockAt(7, 0));
    Play().Frames(2);
    EXPECT_FALSE(fulcrum);
}

TEST_F(Collapse, AFallenLeverIsThrownWithoutItsTowerAndShattersOnLanding) {
    const BlockList blocks = BuildPlan({"####",  //
                                        "#",     //
                                        "#"});
    // Blocks are numbered from the bottom row up, so the first three are the column and the next
    // two the arm. The last is the tip that gets killed.
    const BlockList tower(blocks.begin(), blocks.begin() + 3);
    const BlockList arm{blocks[3], blocks[4]};
    Play().Frames(2);
    // Leaves the collapse to CollapseLever alone.
    engine::DestroyComponentNow(engine::Find<CollapseFigure>());
    engine::Find<CollapseLever>()->_collapseThreshold = LeverWeight() - 0.1f;

    Kill(blocks.back());
    Play().Frames(4);
    ASSERT_TRUE(RootOfFigure(arm));
    // An upward speed tells a throw from a mere fall.
    EXPECT_GT(RootOfFigure(arm)->Body()->Velocity().y, 0.0f);
    EXPECT_TRUE(Play().WaitUntil([&] { return Existing(arm).empty(); }, 6.0f));
    EXPECT_TRUE(AreFixed(tower));
}

TEST_F(Collapse, ABatchDamagesABlockOnceAndALaterOneAgain) {
    const Ref<BlockView> block = PutBlock("Stone", Cell(0, 0));
    Blast(block, 8.0f);
    Play().Frames(3);
    Blast(block, 20.0f);
    Play().Wait(0.5f);
    // The two blasts fall into one batch and cost 10 together, not their sum of 28. The later one
    // comes in a new batch and its 3 is added in full.
    EXPECT_FLOAT_EQ(Wounds(block), 10.0f);
    EXPECT_FALSE(BoomController::Instance()->IsContains(block->Block()));

    Blast(block, 3.0f);
    Play().Wait(0.5f);
    EXPECT_FLOAT_EQ(Wounds(block), 13.0f);
}

TEST_F(Collapse, EachNewBlockPutsOffTheBatchAndSoDoesStoppedTime) {
    const BlockList row = BuildPlan({"#####"});
    for (const Ref<BlockView>& block : row) {
        Blast(block, 1.0f);
        // Four frames are too few for the batch to be applied, and each new block starts the wait
        // again. So the first block is still whole after 20 frames and 30 more of stopped time,
        // while 8 frames of running time are enough for all five.
        Play().Frames(4);
    }
    Time::SetScale(0.0f);
    Play().Frames(30);
    EXPECT_EQ(Wounds(row[0]), 0.0f);

    Time::SetScale(1.0f);
    Play().Frames(8);
    for (const Ref<BlockView>& block : row) EXPECT_FLOAT_EQ(Wounds(block), 1.0f);
}

TEST_F(Collapse, SurvivorsOutliveARootKilledByTheBatch) {
    for (const bool hasCollapseFigure : {true, false}) {
        // Removing the component cannot be undone in this test, so the round that needs it comes
        // first.
        if (!hasCollapseFigure) engine::DestroyComponentNow(engine::Find<CollapseFigure>());
        const BlockList row = BuildPlan({"####"});
        PressFreeze(row[0]);
        // Kills the root and its neighbor in one batch. The other two must still become a figure
        // of their own, with or without CollapseFigure.
        for (const int i : {0, 1}) Blast(row[i], row[i]->Block()->Health->CurrentHP);
        Play().Wait(0.5f);
        EXPECT_THAT(Existing(row), testing::ElementsAre(row[2], row[3])) << hasCollapseFigure;
        EXPECT_TRUE(RootOfFigure({row[2], row[3]})) << hasCollapseFigure;
        for (const Ref<BlockView>& block : Existing(row)) Delete(block);
        Play().Frames();
    }
}
