/*
 * Builds block plans and checks which blocks form towers and levers, what a death marks for
 * removal and how much weight a lever bears. Plans are drawn top row first, while BlockAt takes a
 * column and a height counted up from the floor. Towers and levers are looked up in the scene at
 * each use, so a test builds its plan first and then reads what was derived from it.
 */
#include "game/constructions/structure/draw_levers.h"
#include "game/constructions/structure/draw_towers.h"
#include "support/game/construction_test.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Structure : public ConstructionTest {
protected:
    static DrawTowers& Towers() { return *engine::Find<DrawTowers>(); }
    static DrawLevers& Levers() { return *engine::Find<DrawLevers>(); }

    // In masses of one block.
    static std::vector<float> Weights() {
        std::vector<float> weights;
        for (const auto& lever : Levers().Levers()) {
            weights.push_back(Levers().WeightOf(lever) / lever->blocks.front()->Body()->Mass());
        }
        return weights;
    }
};

// The rightmost column hangs over an empty bottom cell and so makes no tower. The gap at height 1
// in column 0 ends that tower after its lowest block.
TEST_F(Structure, ATowerIsTheConnectedFootOfAColumnOnTheFloor) {
    BuildPlan({"##  #",  //
               " #  #",  //
               "##   "});
    ASSERT_EQ(Towers().Towers().size(), 2U);
    EXPECT_THAT(Towers().Towers()[0]->blocks, ElementsAre(BlockAt(0, 0)));
    EXPECT_THAT(Towers().Towers()[1]->blocks, ElementsAre(BlockAt(1, 0), BlockAt(1, 1), BlockAt(1, 2)));
}

TEST_F(Structure, BlocksThatOverlapDoNotSupportEachOther) {
    const BlockList twins{PutBlock("Stone", Cell(0, 3)), PutBlock("Stone", Cell(0, 3))};
    // Makes sure that the twin is what lies below, so the false result cannot come from finding
    // nothing there.
    ASSERT_EQ(twins[0]->UnderBlockView(), twins[1]);
    EXPECT_FALSE(DrawTowers::HasGroundSupport(twins[0]));
}

TEST_F(Structure, OnlyADeathMarksATowerAsFallenAndOnlyAboveAndBelow) {
    BuildPlan({"#  #",  //
               "## #",  //
               "#  #"});
    Delete(BlockAt(3, 1));
    Kill(BlockAt(0, 1));
    EXPECT_THAT(Towers().BlocksToRemove(), UnorderedElementsAre(BlockAt(0, 0), BlockAt(0, 2)));
    EXPECT_TRUE(Towers().IsFalledTower(*Towers().TowerOf(BlockAt(0, 0))));
}

TEST_F(Structure, LeversAreFoundReducedAndWeighed) {
    // A block on an arm counts 1 + 0.5 per cell from its fulcrum, so the first weighs 1.5 and the
    // second 2.0. Two stacked arms bear each other: 2 * 2 * 1.5 = 6.
    const struct {
        const char* what;
        std::initializer_list<std::string_view> plan;
        std::vector<float> weights;
    } cases[] = {
        {"an arm", {"###", "#"}, {1.5f + 2.0f}},
        {"a bridge", {"####", "#  #"}, {}},
        {"both sides share their fulcrum", {"###", " #"}, {1.5f + 1.5f}},
        {"stacked arms are one lever, and each block bears the other", {"##", "##", "#"}, {2 * 2 * 1.5f}},
        {"arms apart each carry all that hangs on the tower", {"##", "#", "##", "#"}, {3.0f, 3.0f}},
    };
    for (const auto& [what, plan, weights] : cases) {
        const BlockList blocks = BuildPlan(plan);
        EXPECT_THAT(Weights(), testing::Pointwise(testing::FloatEq(), weights)) << what;
        for (const Ref<BlockView>& block : blocks) Delete(block);
        Play().Frames();
    }
}

TEST_F(Structure, ALeverOnAFallenTowerGainsThatTower) {
    BuildPlan({"#",   //
               "#",   //
               "##",  //
               "#"});
    Kill(BlockAt(0, 3));
    ASSERT_EQ(Levers().Levers().size(), 1U);
    // The fulcrum and its arm come first, then the rest of the tower without the dead block.
    EXPECT_THAT(Levers().Levers()[0]->blocks, ElementsAre(BlockAt(0, 1), BlockAt(1, 1), BlockAt(0, 0), BlockAt(0, 2)));
}
