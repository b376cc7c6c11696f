/*
 * Puts blocks together, sets them free with the tools that a player has, and checks what becomes
 * of the figure when it falls, is carried, or loses a block to deletion, a blast, a shot or a
 * kill. Build returns the blocks in the order of the cells it was given, so the tests can address
 * them by index. RootOfFigure and AreFixed then tell how the blocks hang together, and a reference
 * to a destroyed block reads as false.
 */
#include "game/interaction/tools/grabbed.h"
#include "game/weapons/bombs/bomb.h"
#include "support/game/construction_test.h"

class Constructions : public ConstructionTest {
protected:
    // Drags each block out of the inventory, and lets go of it a little off its cell.
    BlockList Build(std::initializer_list<std::pair<int, int>> cells, std::string_view item = "Stone") {
        BlockList blocks;
        for (const auto& [column, row] : cells) {
            blocks.push_back(Play().Spawn(item, Cell(column, row) + Vec2(0.3f, 0.2f)).Get<BlockView>());
        }
        return blocks;
    }

    void Use(ToolModeType tool, Ref<BlockView> block) {
        // The tool is picked before the tap, because the tap does whatever the picked tool does.
        Play().PickTool(tool);
        Play().Tap(block->Position());
    }
};

TEST_F(Constructions, AnLFallsAsOneIsCarriedByAnyBlockAndSnapsBackToFiveBlocks) {
    // blocks[0] is the top of the L at (0, 3) and blocks[4] the end of its foot at (2, 1). Row 0
    // stays empty, so once freed the L has one row to fall and the foot ends at (2, 0).
    const BlockList blocks = Build({{0, 3}, {0, 2}, {0, 1}, {1, 1}, {2, 1}});
    Use(ToolModeType::Freeze, blocks[1]);
    Play().Wait(1.0f);
    ASSERT_EQ(RootOfFigure(blocks), blocks[1]);
    EXPECT_EQ(BlockAt(2, 0), blocks[4]);

    const Vec2 grip = Cell(1, 5);
    Play().PickTool(ToolModeType::Move);
    Play().Down(0, blocks[3]->Position());
    Play().Move(0, grip, 0.5f);
    Play().Wait(0.3f);
    ASSERT_EQ(RootOfFigure(blocks), blocks[3]);
    EXPECT_LT(engine::Distance(blocks[3]->Position(), grip), 0.3f);

    // The second finger starts to the right of the grip, at 0 degrees, and circles by whatever the
    // block lacks to 100 degrees. That is ten past a right angle, which leaves something to snap.
    const float turn = 100.0f - blocks[3]->Object().Angle();
    Play().Down(1, grip + engine::kRight);
    for (int step = 1; step <= 20; ++step) Play().Move(1, grip + engine::DirectionOf(turn * step / 20.0f), 0.03f);
    Play().Wait(0.3f);
    // Frozen while both fingers still hold it, or it would start to fall when they lift.
    Play().Param(blocks[0]->Object(), "freeze");
    Play().Up(1);
    Play().Up(0);
    Play().Wait(0.5f);

    EXPECT_TRUE(AreFixed(blocks));
    // A quarter turn about blocks[3] at (1, 5): the foot's end was one cell to its right and is
    // now one above, at (1, 6). The top was at (-1, 2) from it and is now at (-2, -1), which gives
    // (-1, 4).
    EXPECT_EQ(BlockAt(1, 6), blocks[4]);
    EXPECT_EQ(BlockAt(-1, 4), blocks[0]);
}

TEST_F(Constructions, DeletingTheRootOfAFreeFigureLeavesTheOthers) {
    const BlockList blocks = Build({{0, 0}, {1, 0}, {2, 0}});
    Use(ToolModeType::Freeze, blocks[0]);
    Play().Wait(0.5f);
    Use(ToolModeType::Delete, blocks[0]);
    Play().Wait(0.5f);
    EXPECT_FALSE(blocks[0]);
    EXPECT_EQ(RootOfFigure({blocks[1], blocks[2]}), blocks[1]);
}

TEST_F(Constructions, BlowingUpTheRootOfAFreeFigureLeavesTheOthers) {
    const Ref<BlockView> root = Build({{0, 0}}, "Planks").front();
    const BlockList others = Build({{1, 0}, {2, 0}}, "Steel");
    // The blast may then destroy only the root, so what is left shows how the figure copes with
    // that loss alone.
    MakeUnbreakable(others);
    Use(ToolModeType::Freeze, root);
    ASSERT_EQ(RootOfFigure({root, others[0], others[1]}), root);
    // Column -1 stays empty, so the charge stands apart from the figure that it blows up.
    Use(ToolModeType::Activate, Build({{-2, 0}}, "TNT").front());
    Play().Wait(3.0f);
    EXPECT_FALSE(root);
    EXPECT_TRUE(RootOfFigure(others));
}

TEST_F(Constructions, ATntRootGoesOffWithoutTakingItsFigureAlong) {
    const Ref<BlockView> root = Build({{0, 0}}, "TNT").front();
    const BlockList others = Build({{1, 0}, {2, 0}}, "Steel");
    MakeUnbreakable(others);
    Use(ToolModeType::Freeze, root);
    ASSERT_EQ(RootOfFigure({root, others[0], others[1]}), root);
    Use(ToolModeType::Activate, root);
    Play().Wait(3.0f);
    EXPECT_FALSE(root);
    EXPECT_TRUE(RootOfFigure(others));
}

TEST_F(Constructions, TwoBlastsAtOnceDoAQuarterMoreThanOneAndALaterBlastCountsAgain) {
    const Ref<Game::Core::Health> health = Build({{0, 0}}, "Steel").front()->Block()->Health;
    // Lights all charges in the same frame and returns the health lost over the next three
    // seconds. The same steel block takes every blast, so only the difference counts, not what
    // remains.
    const auto damageOf = [&](const BlockList& charges) {
        const float before = health->CurrentHP;
        for (const Ref<BlockView>& charge : charges) charge->Get<Bomb>()->Activate();
        Play().Wait(3.0f);
        return before - health->CurrentHP;
    };
    const float together = damageOf(Build({{-3, 0}, {3, 0}}, "TNT"));
    const float alone = damageOf(Build({{-3, 0}}, "TNT"));
    // Without this, two blasts that do no harm at all would pass the comparison below, as 0 is
    // near 0.
    EXPECT_GT(alone, 10.0f);
    // If one blast costs 40, two at once have to cost 50, give or take 0.8.
    EXPECT_NEAR(together, 1.25f * alone, 0.02f * alone);
}

TEST_F(Constructions, WithItsMiddleShotOutATowersTopComesDownAsOneAndItsBaseStands) {
    const BlockList tower = Build({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    const BlockList top{tower[3], tower[4]};
    MakeUnbreakable(top);
    // Or the top would come to rest on its rubble.
    tower[2]->Get<Block>()->piecesPrefab = nullptr;
    SceneObject& gun = Play().Spawn("Sniper Rifle", Cell(-4, 2));
    // Frozen so that the gun stays level with the middle block, in row 2, while it fires.
    Play().Param(gun, "freeze");
    Play().Param(gun, "activate");
    ASSERT_TRUE(Play().WaitUntil([&] { return !tower[2]; }, 10.0f));
    Play().Param(gun, "activate");
    Play().Wait(4.0f);
    ASSERT_TRUE(RootOfFigure(top));
    // This block began in row 4, so it has to have come down by about a whole row.
    EXPECT_LT(tower[4]->Position().y, Cell(0, 3).y + 0.1f);
    EXPECT_TRUE(AreFixed({tower[0], tower[1]}));
}

TEST_F(Constructions, WhenABlockDiesAnOverloadedArmComesDownAndABridgeStays) {
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        Quit();
        options.Game.Seed = seed;
        Play();
        // The top line is row 2: a pillar of two blocks in column 0 carries an arm that reaches
        // out to column 8.
        BuildPlan({"#########",  //
                   "#",          //
                   "#"});
        BlockList arm;
        for (int column = 1; column < 9; ++column) arm.push_back(BlockAt(column, 2));
        BlockList bridge;
        // Thirteen blocks in a row that rest on a pier at each end, with eleven of them over
        // nothing.
        for (int column = -26; column <= -14; ++column) bridge.push_back(PutBlock("Stone", Cell(column, 1)));
        for (const int column : {-26, -14}) bridge.push_back(PutBlock("Stone", Cell(column, 0)));
        const Ref<BlockView> bystander = PutBlock("Stone", Cell(-4, 0));
        Play().Wait(0.2f);
        ASSERT_TRUE(AreFixed(arm));

        // The arm's own tip, and a block that has nothing to do with it, take different roads to the same end.
        Kill(seed % 2 == 0 ? arm.back() : bystander);
        Play().Frames(6);
        // Existing leaves out the tip where it was the one killed. Six frames after the kill the
        // arm already has to be a figure of its own, while the pillar and the bridge stay fixed.
        EXPECT_TRUE(RootOfFigure(Existing(arm))) << seed;
        EXPECT_TRUE(AreFixed(bridge)) << seed;
        EXPECT_TRUE(AreFixed({BlockAt(0, 0), BlockAt(0, 1)})) << seed;
        Play().Wait(5.0f);
        for (const Ref<BlockView>& block : Existing(arm)) EXPECT_LT(block->Position().y, Cell(0, 2).y) << seed;
    }
}
