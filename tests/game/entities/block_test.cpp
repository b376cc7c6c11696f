/*
 * Covers single blocks that snap to a grid and figures made of several blocks that share one body.
 * A figure's root keeps the only rigidbody and carries copies of the other blocks' colliders, so
 * hits arrive at the root and have to be passed on to the right block. Most tests call the contact
 * handler directly with a made-up touch, then read the hit points or the pose. Frames are run
 * where the work is done by the blocks' own updates.
 */
#include "game/entities/blocks/block.h"

#include <gmock/gmock.h>

#include "entity_test.h"
#include "game/constructions/blocks/block_view.h"
#include "game/entities/blocks/box_collider_to_polygon.h"
#include "game/entities/blocks/damage_block_handler.h"
#include "game/entities/blocks/parent_collider_aggregator.h"
#include "game/entities/room/border_views.h"

namespace {

class BlockTest : public EntityTest {
protected:
    // A free, weightless figure, rooted at the first position.
    std::vector<Ref<Block>> MakeFigure(std::initializer_list<Vec2> positions) {
        std::vector<Ref<Block>> blocks;
        for (const Vec2& position : positions) {
            const auto block = blocks.emplace_back(Make("Stone", position).Get<Block>());
            // A locked block would be pulled back to its grid, so each member is freed first.
            block->moveByGrid = false;
            block->SetMaterial(material);
            // Gravity has to be set while the block still has its body, since all but the root
            // lose theirs below.
            block->Body->SetGravityScale(0.0f);
            if (block == blocks.front()) continue;
            block->Col->SetTrigger(true);
            block->Object().SetParent(blocks.front()->Object());
            block->RemoveRigidbody();
        }
        // Added once all the blocks are children, and given two frames to build its copies before
        // a test reads them.
        blocks.front()->Object().Add<ParentColliderAggregator>();
        Play().Frames(2);
        return blocks;
    }
};

TEST_F(BlockTest, ALockedBlockSnapsWithHalvesGoingToTheEvenCell) {
    struct Case {
        float x, angle, snappedX, snappedAngle;
    };
    Block& block = *Make("Stone", {}).Get<Block>();
    // A grid size of zero acts as one here, with cell centres at half units. For x = 3 the cell is
    // 2.5, which rounds to the even 2 and gives 2.5; for x = 4 it is 3.5, which rounds to 4 and
    // gives 4.5.
    block.gridSize = {0, 0};
    for (const auto& [x, angle, snappedX, snappedAngle] :
         {Case{3, 44, 2.5f, 0}, Case{4, 46, 4.5f, 90}, Case{-2, 135, -1.5f, 180}, Case{0.9f, -100, 0.5f, 270}}) {
        block.Object().SetPose({x, 0.4f}, angle);
        Play().Frames();
        EXPECT_TRUE(IsNear(block.Position(), {snappedX, 0.5f}));
        EXPECT_NEAR(block.Object().Angle(), snappedAngle, 0.01f);
    }
}

// Once in place it is left alone, but a new grid is heeded at once.
TEST_F(BlockTest, ALockedBlockInPlaceFollowsAChangeOfItsGrid) {
    Block& block = *Make("Stone", {}).Get<Block>();
    block.Object().SetPose({3.0f, 0.4f}, 10.0f);
    Play().Frames(2);
    ASSERT_TRUE(IsNear(block.Position(), {2.5f, 0.5f}));
    // The resting place 2.5 is a tie between cells 2 and 3 once the offset is gone, and the even
    // one wins. With a size of 3, 2.0 / 3 then rounds to one cell, which is 3.0.
    block.gridOffset = {0.0f, 0.0f};
    Play().Frames();
    EXPECT_TRUE(IsNear(block.Position(), {2.0f, 0.0f}));
    block.gridSize = {3.0f, 3.0f};
    Play().Frames();
    EXPECT_TRUE(IsNear(block.Position(), {3.0f, 0.0f}));
}

// A locked block in place has nothing to do in its frame, but a hit or a collapse gives it work again.
TEST_F(BlockTest, ALockedBlockAtRestStillCountsDownItsHitAndSettlesAsALever) {
    Block& block = *Make("Stone", {0.5f, 0.5f}).Get<Block>();
    block.SetMaterial(material);
    const Entity& hammer = MakeBox({2.0f, 0.5f});
    // Lets the block come to rest first, so the steps below show that it picks up work again.
    Play().Wait(1.0f);

    block.OnContactBegin(Touch(block, hammer, 20.0f, {1.0f, 0.5f}));
    ASSERT_GT(block.hitCooldownNow, 0.0f);
    Play().Wait(0.5f);
    EXPECT_LE(block.hitCooldownNow, 0.0f);

    block.MarkCollapsedLever();
    Play().Wait(0.5f);
    EXPECT_FALSE(block.isCollapsedLever);
}

TEST_F(BlockTest, OnlyAFreeBlockHasAScaleSlider) {
    Parameters& parameters = *Make("Stone", {}).Get<Parameters>();
    // The block starts locked and each press of "freeze" toggles it, so the slider is missing,
    // then at row 1, then missing again. The row is looked up after a frame has let the list
    // follow the change.
    for (const int row : {-1, 1, -1}) {
        Play().Frames();
        EXPECT_EQ(parameters.FindIndex("scale"), row);
        parameters.Press("freeze");
    }
}

TEST_F(BlockTest, ObsidianTakesNothingButImpacts) {
    const Block& obsidian = *Make("Obsidian", {}).Get<Block>();
    for (const auto* cause : {"bullet", "explosion", "blade", "transport-impact", "impact"})
        Hurt(obsidian, 7.0f, cause);
    // Five causes deal seven points each, so a loss of exactly seven means that only one of them
    // got through.
    EXPECT_EQ(HitPointsLost(obsidian), 7.0f);
}

TEST_F(BlockTest, AFigureHandsHitsToTheNearestBlockOncePerCollider) {
    const auto figure = MakeFigure({{0, 5}, {1, 5}, {2, 5}});
    Entity& hammer = MakeBox({3.2f, 5});
    // The contact point is nearest to the last block at x = 2, although the root receives the
    // call.
    const auto blow = Touch(*figure[0], hammer, 10.0f, {2.5f, 5});

    figure[0]->OnContactBegin(blow);
    figure[0]->OnContactBegin(blow);
    // The hit has already been passed on to this block, so the same collider must not hurt it
    // again when it is reported directly.
    figure[2]->OnContactBegin(blow);
    DamageBlockHandler::ApplyDamage(figure[0], {4.0f, {1.2f, 6}, {}, "tool-extra", nullptr});

    EXPECT_EQ(HitPointsLost(*figure[0]), 0.0f);
    EXPECT_EQ(HitPointsLost(*figure[1]), 4.0f);
    // One blow at speed 10 costs 2.5 points, so three reports of it together cost no more than
    // one. The separate damage of 4 went to the middle block, nearest to x = 1.2.
    EXPECT_FLOAT_EQ(HitPointsLost(*figure[2]), 2.5f);
}

TEST_F(BlockTest, AFallenFigureShattersOnTheFloorButNotOnOtherThings) {
    const auto figure = MakeFigure({{0, 5}, {1, 5}});
    figure[0]->Get<BlockView>()->IsFallenBlock = true;
    figure[0]->isCollapsedLever = true;
    int landings = 0;
    figure[0]->OnHitSpecial.Add([&] { ++landings; });

    // The contact speed is zero in both touches, so what is hit decides the outcome, not the force
    // of the impact.
    figure[0]->OnContactBegin(Touch(*figure[0], MakeBox({5, 5}), 0.0f, {1, 4.5f}));
    EXPECT_EQ(HitPointsLost(*figure[1]), 0.0f);
    figure[0]->OnContactBegin(Touch(*figure[0], *engine::Find<FloorView>(), 0.0f, {1, 4.5f}));
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(figure[1]->Health->IsAlive());
}

TEST_F(BlockTest, AFigureKeepsItsColliderCopiesUntilItChanges) {
    const auto figure = MakeFigure({{0, 5}, {1, 5}, {1, 6}});
    SceneObject& root = figure[0]->Object();
    const auto boxes = root.GetAll<engine::BoxCollider>();
    ASSERT_EQ(boxes.size(), 3U);

    figure[0]->Body->SetAngularVelocity(90.0f);
    Play().Wait(0.5f);
    // Compares the colliders themselves, not just their number: turning the figure must not
    // rebuild the copies, whose offsets are relative to the root.
    EXPECT_EQ(root.GetAll<engine::BoxCollider>(), boxes);
    EXPECT_TRUE(IsNear(boxes[1]->Offset(), {1, 0}));

    engine::Destroy(figure[1]->Object());
    Play().Frames(2);
    ASSERT_EQ(root.GetAll<engine::BoxCollider>().size(), 2U);
    // The copy for the destroyed block is gone, and the second place now belongs to the block one
    // cell right of and one above the root.
    EXPECT_TRUE(IsNear(root.GetAll<engine::BoxCollider>()[1]->Offset(), {1, 1}));
}

TEST_F(BlockTest, FlipsAndDefenceActOnTheWholeFigure) {
    const auto figure = MakeFigure({{0, 0}, {1, 1}, {0, 3}});
    Parameters& parameters = *figure[0]->Get<Parameters>();
    for (const auto* key : {"flip v", "flip h", "non-explosive"}) parameters.Press(key);
    Play().Frames(3);

    // The vertical flip turns each height y into 3 - y, and the horizontal one turns x into -x
    // about the root's column. The block at (1, 1) thus goes to (1, 2) and then to (-1, 2), and
    // its collider copy has to follow.
    EXPECT_TRUE(IsNear(figure[0]->Position(), {0, 3}));
    EXPECT_TRUE(IsNear(figure[1]->Position(), {-1, 2}));
    EXPECT_TRUE(IsNear(figure[2]->Position(), {0, 0}));
    EXPECT_TRUE(IsNear(figure[0]->Object().GetAll<engine::BoxCollider>()[1]->Bounds().Center(), {-1, 2}));
    EXPECT_TRUE(figure[2]->Get<Parameters>()->IsExplosionDefenseEnabled);
}

TEST_F(BlockTest, AMainBlockOutlinesItsBoxesWithTheirConvexHull) {
    SceneObject& shape = engine::CreateObject("L");
    for (const Vec2& center : {Vec2(0.5f, 0.5f), Vec2(1.5f, 0.5f), Vec2(0.5f, 1.5f)}) {
        shape.AddChild("Box", center).Add<engine::BoxCollider>();
    }
    shape.Add<MainBlock>();
    Play().Frames();

    // The inner corner of the L at (1, 1) is left out, as the slanted edge from (1, 2) to (2, 1)
    // passes outside it. The path may hold further points, so only its first six are compared.
    const std::vector<Vec2> hull{{0, 1}, {0, 2}, {1, 2}, {2, 1}, {2, 0}, {0, 0}};
    const auto& path = shape.Get<engine::PolygonCollider>()->Paths().at(0);
    ASSERT_GE(path.size(), hull.size());
    EXPECT_EQ(std::vector(path.begin(), path.begin() + 6), hull);
}

}  // namespace
