/*
 * Builds small plans of blocks and checks which blocks see each other as neighbors and how the
 * registry groups them into clusters. Each block keeps its own neighbor list, and UpdateBlocksList
 * brings lists and clusters up to date after changes. The first tests fix the rules for neighbors,
 * merging, splitting and collapsed levers. The last two change blocks in many ways and compare the
 * kept lists with fresh scans, since a shortcut in the rebuild could leave a list stale.
 */
#include "game/constructions/clusters/in_air_blocks_collection.h"
#include "game/interaction/items/item_controller.h"
#include "support/game/construction_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Clusters = ConstructionTest;

TEST(BlockAngles, AgreeWhenTheyFoldToTheSame) {
    const struct {
        // 100 and 80 agree because 180 - 100 = 80, yet 45 and -45 do not, so a mirrored angle is
        // not the same. A difference of 0.4 degrees still passes and one of 1 degree does not.
        float a, b;
        bool agree;
    } cases[] = {{0, 180, true},  {90, 270, true}, {-0.2f, 0.2f, true}, {720, 0, true},
                 {100, 80, true}, {0, 90, false},  {10, 11, false},     {45, -45, false}};
    for (const auto& [a, b, agree] : cases) EXPECT_EQ(BlockView::CheckRotationDifference(a, b), agree) << a << " " << b;
}

TEST_F(Clusters, AScanFindsNeighborsDownUpRightLeftAndTheSupport) {
    // Plans are written from the top down, while BlockAt counts y from the bottom row: the lowest
    // block here is (1, 0).
    BuildPlan({" # ",  //
               "###",  //
               " # "});
    const Ref<BlockView> middle = BlockAt(1, 1);
    const Ref<BlockView> foot = BlockAt(1, 0);
    EXPECT_THAT(middle->Blocks(), ElementsAre(foot, BlockAt(1, 2), BlockAt(2, 1), BlockAt(0, 1)));
    EXPECT_EQ(middle->UnderBlockView(), foot);
    // Resting on another block is not being grounded; only the foot, which has the floor under it,
    // is.
    EXPECT_FALSE(middle->IsGrounded);
    EXPECT_TRUE(foot->IsGrounded && foot->FloorView());

    foot->Block()->moveByGrid = false;
    Play().Frames(2);
    EXPECT_FALSE(foot->IsGrounded);
}

TEST_F(Clusters, BombsAndTurnedBlocksAreNobodysNeighbors) {
    const BlockList blocks = BuildPlan({"#T"});
    const Ref<BlockView> turned = PutBlock("Stone", Cell(0, 1), 90.0f);
    EXPECT_THAT(blocks[0]->Blocks(), IsEmpty());
    EXPECT_THAT(turned->Blocks(), IsEmpty());
    // The link goes one way: the bomb lists the stone beside it, but the stone does not list the
    // bomb.
    EXPECT_THAT(blocks[1]->Blocks(), ElementsAre(blocks[0]));
    // The bomb's link leads to an earlier cluster, so it does not count.
    EXPECT_THAT(Registry().Clusters(), SizeIs(3));
}

TEST_F(Clusters, FixedAndFreePartsMergeInOrderAndKeepTheirStates) {
    // Indexes follow the blocks and not the cells, so row[5] is the single block behind the gap.
    // Blocks 1 and 3 are set free, which leaves fixed and free parts alternating in the first
    // five.
    const BlockList row = BuildPlan({"##### #"});
    row[1]->Block()->moveByGrid = false;
    row[3]->Block()->moveByGrid = false;
    Registry().UpdateBlocksList(false);

    // The list must come back in order from left to right, even though it is joined from several
    // parts.
    EXPECT_EQ(Registry().GetBlocks(row[4]), BlockList(row.begin(), row.begin() + 5));
    EXPECT_THAT(Registry().GetBlocks(row[5]), ElementsAre(row[5]));
    EXPECT_TRUE(row[2]->HasFrozenBody());
    EXPECT_FALSE(row[3]->HasFrozenBody());
    EXPECT_EQ(engine::Find<InAirBlocksCollection>()->AllClusters(), Registry().Clusters());
    EXPECT_TRUE(row[5]->IsJoint);
}

TEST_F(Clusters, ARemovalSplitsTheClusterAtOnce) {
    const BlockList row = BuildPlan({"###"});
    // No frame runs after this, so the split must be done within the deletion itself.
    Delete(row[1]);
    EXPECT_THAT(Registry().GetBlocks(row[0]), ElementsAre(row[0]));
    EXPECT_THAT(Registry().GetBlocks(row[1]), IsEmpty());
}

TEST_F(Clusters, ACollapsedLeverSurvivesAdditionsButNotRemovals) {
    const BlockList row = BuildPlan({"###"});
    Registry().AddCollapsedLeverCluster(MakeBlockSet({row[2]}), true);
    // Stands at x = 5, apart from the row, so it cannot change the row's neighbors. Adding it
    // rebuilds the clusters and the lever must stay apart; deleting it must bring the row back
    // together.
    const Ref<BlockView> other = PutBlock("Stone", Cell(5, 0));
    EXPECT_THAT(Registry().GetBlocks(row[0]), ElementsAre(row[0], row[1]));
    EXPECT_TRUE(Registry().Clusters().front()->IsInCollapsedLever());

    Delete(other);
    EXPECT_EQ(Registry().GetBlocks(row[0]), row);
}

TEST_F(Clusters, ARepeatedRebuildIsAnnouncedButRedoneOnlyAfterAChange) {
    const BlockList row = BuildPlan({"##"});
    Registry().UpdateBlocksList(true);
    // The handler is not removed in this test, so it shares ownership of the counter and can
    // outlive the test body.
    const auto updates = std::make_shared<int>();
    Registry().Updated.Add([updates] { ++*updates; });

    const int revision = Registry().Revision();
    Registry().UpdateBlocksList(true);
    // An unchanged revision shows that nothing was rebuilt, although the update was announced
    // once.
    EXPECT_EQ(Registry().Revision(), revision);
    EXPECT_EQ(*updates, 1);

    row[1]->Object().SetPosition(Cell(4, 0));
    Registry().UpdateBlocksList(true);
    EXPECT_THAT(Registry().Clusters(), SizeIs(2));
}

TEST_F(Clusters, RebuildsWithinOneFrameKeepEveryScanCurrent) {
    BlockList blocks = BuildPlan({"######", "######", "######", "######"});
    blocks.push_back(PutBlock("Door", Cell(2, 4) + Vec2(0.0f, 0.5f)));
    blocks.push_back(PutBlock("Stone", Cell(2, 6)));
    // Each round either moves or deletes a block, and only deletions shrink the list. From 26
    // blocks down to one this takes about 50 rounds on average, all in a single frame.
    while (blocks.size() > 1) {
        const auto chosen = blocks.begin() + Random::Range(0, static_cast<int>(blocks.size()));
        if (Random::Chance(0.5f)) {
            (*chosen)->Object().SetPosition(Cell(Random::Range(0, 8), Random::Range(0, 6)));
            Registry().UpdateBlocksList(true);
        } else {
            Delete(*chosen);
            // The deleted block must leave the list, or the check below would scan it.
            blocks.erase(chosen);
        }
        for (const Ref<BlockView>& block : blocks) {
            // A copy taken before the rescan. A reference could end up comparing the new list with
            // itself.
            const BlockList known = block->Blocks();
            block->UpdateNeighbors();
            ASSERT_EQ(known, block->Blocks()) << blocks.size() << " blocks left";
        }
    }
}

// Between frames the first rebuild rescans only near what the physics saw change; a change that no block's own state
// shows must still reach the scans of the blocks around it.
TEST_F(Clusters, TheFirstRebuildOfAFrameKeepsEveryScanCurrent) {
    BuildPlan({"###", "###"});
    const Ref<BlockView> middle = BlockAt(1, 1);
    const auto box = [&] { return middle->Get<engine::BoxCollider>(); };
    // The order matters, as each entry starts from what the last one left: the second undoes the
    // first, the fourth the third, and the last only gives the dropped stone more time to fall.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"hidden from rays", [&] { middle->Object().SetLayer(engine::Layers::kIgnoreRaycast); }},
        {"seen again", [&] { middle->Object().SetLayer(engine::Layers::kDefault); }},
        {"shrunk", [&] { box()->SetSize(Vec2(0.2f)); }},
        {"grown back", [&] { box()->SetSize(Vec2(1.0f)); }},
        {"dropped on top",
         [&] {
             const Ref<BlockView> dropped = PutBlock("Stone", Cell(1, 3));
             // Released from the grid and without constraints, the stone falls from one cell above
             // the stack, so its neighbors change without further action by the test.
             dropped->Block()->moveByGrid = false;
             dropped->Body()->SetConstraints(engine::Constraints::None);
         }},
        {"left to fall", [] {}},
    };
    for (const auto& [name, change] : changes) {
        change();
        Play().Frames(2);
        Registry().UpdateBlocksList(false);
        // Asks the controller for the blocks, so the dropped stone is checked along with the
        // plan's six.
        for (const Ref<BlockView>& block : ItemController::Instance()->GetViewsBy<BlockView>()) {
            const BlockList known = block->Blocks();
            block->UpdateNeighbors();
            EXPECT_EQ(known, block->Blocks()) << name;
        }
    }
}
