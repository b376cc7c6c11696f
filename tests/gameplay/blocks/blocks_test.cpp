/*
 * Handles the room's blocks as a player does, with tools, parameters, buttons and a finger, and
 * then checks where they are, how they look and what they have lost. Most tests spawn blocks,
 * loosen them if they must fall, let time pass and read the result. A reference to an entity turns
 * false once the entity is destroyed, and that is how a test sees that a block broke. Loops that
 * need an empty room for each case end it with Quit.
 */
#include "content/room/room.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "game/effects/pieces/pieces_controller.h"
#include "game/entities/blocks/block.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/interaction/inventory/item_button.h"
#include "game/interaction/tools/grabbed.h"
#include "support/game/entity_checks.h"
#include "support/game/game_test.h"

namespace {

using Entity = Game::Core::PhysicalEntity2D;

constexpr float kFloor = -4.0f;

class BlocksTest : public GameTest {
protected:
    Ref<Entity> Spawn(std::string_view item, Vec2 point) { return Play().Spawn(item, point).Get<Entity>(); }

    Ref<Entity> SpawnLoose(std::string_view item, Vec2 point) {
        const auto entity = Spawn(item, point);
        // The tool is a toggle, so it is used only on a block that arrived frozen; on a loose one
        // it would lock it. On a block joined to others it frees the whole figure.
        if (entity->IsFrozen()) Use(ToolModeType::Freeze, entity->Position());
        return entity;
    }

    void Use(ToolModeType tool, Vec2 point) {
        Play().PickTool(tool);
        Play().Tap(point);
    }

    // How many times it has to be thrown at the floor at that speed before it breaks.
    int SlamsToBreak(Ref<Entity> entity, float speed) {
        int slams = 0;
        // The reference turns false when the block breaks, which ends the count. The cap of 50
        // keeps an unbreakable block from looping for ever; the caller then finds it still alive
        // and fails.
        for (; entity && slams < 50; ++slams) {
            // Each throw begins upright and from the same height, so that the rebound from the
            // last one does not affect the count.
            entity->Object().SetPose({0.5f, kFloor + 4.0f}, 0.0f);
            entity->Body->SetVelocity({0.0f, -speed});
            // A block one unit high has 3.5 to fall, under a quarter of a second at speed 15, so
            // the wait takes in the impact.
            Play().Wait(0.6f);
        }
        return slams;
    }
};

TEST_F(BlocksTest, EveryBlockSurvivesADropAndBreaksByForceGlassFirstAndSteelLast) {
    std::map<std::string, int> slams;
    for (const auto& [name, type] : Play().Library()) {
        if (type != ItemType::Block) continue;
        SCOPED_TRACE(name);
        const auto entity = SpawnLoose(name, {0.5f, kFloor + (name == "Door" ? 4.0f : 3.5f)});
        Play().Wait(1.5f);
        ASSERT_TRUE(entity);
        EXPECT_LT(entity->Position().y, kFloor + 1.1f);
        EXPECT_EQ(HitPointsLost(*entity), 0.0f);

        slams[name] = SlamsToBreak(entity, 15.0f);
        ASSERT_FALSE(entity);
        // Lets the pieces, or the blast, clear.
        Quit();
    }
    // Makes sure that the comparison below covers the whole set; with no blocks found, its loop
    // would pass without checking anything.
    ASSERT_EQ(slams.size(), 14U);
    for (const auto& [name, count] : slams) {
        // Both comparisons are strict, so no other block may tie with glass at the bottom or with
        // steel at the top.
        EXPECT_TRUE(name == "Glass" || count > slams["Glass"]) << name << " " << count;
        EXPECT_TRUE(name == "Steel" || count < slams["Steel"]) << name << " " << count;
    }
}

TEST_F(BlocksTest, EveryBlocksButtonShowsTheLookItArrivesWith) {
    float x = -27.0f;
    for (const auto& [name, type] : Play().Library()) {
        // The cart's icon is a picture of its own, with the wheels that are separate sprites in the room.
        if (type != ItemType::Block || name == "Cart") continue;
        SCOPED_TRACE(name);
        const Ref<engine::Sprite> icon = Play().ShowItemButton(name).Get<ItemButton>()->Icon->Sprite;
        // Moves on 4 units before each spawn, from -23 upward, so that no block touches the one
        // before and joins it or knocks against it.
        const SceneObject& item = Play().Spawn(name, {x += 4.0f, 0.0f});
        Play().Frames(2);
        EXPECT_EQ(item.Get<engine::SpriteRenderer>()->Sprite, icon);
    }
}

TEST_F(BlocksTest, GlassThrownAtTheFloorByHandShatters) {
    const auto glass = SpawnLoose("Glass", {0.5f, kFloor + 0.5f});
    Play().PickTool(ToolModeType::Move);
    Play().Down(0, glass->Position());
    Play().Move(0, {0.5f, 3.0f}, 0.6f);
    Play().Wait(0.5f);
    ASSERT_EQ(HitPointsLost(*glass), 0.0f);
    // The finger covers 7 units in 0.15 seconds, more than 46 units a second. The slow lift before
    // it must have cost nothing, so that the break can be put down to this throw.
    Play().Move(0, {0.5f, kFloor}, 0.15f);
    Play().Up(0);
    Play().Wait(1.0f);
    EXPECT_FALSE(glass);
}

TEST_F(BlocksTest, AHarmlessKnockDoesNotShieldABlockFromTheBlowThatFollows) {
    const auto glass = SpawnLoose("Glass", {25.5f, kFloor + 3.5f});
    // It grazes the ground at a harmless speed, and is then thrown at the wall.
    glass->Object().SetPose({28.0f, kFloor + 0.7f}, 0.0f);
    // The block's underside is 0.2 above the ground, about 0.03 seconds away at this speed, so the
    // graze falls within the wait of 0.08 and the real blow follows close behind it.
    glass->Body->SetVelocity({0.0f, -6.0f});
    Play().Wait(0.08f);
    glass->Body->SetVelocity({20.0f, 4.0f});
    Play().Wait(0.5f);
    EXPECT_FALSE(glass);
}

TEST_F(BlocksTest, ObsidianIgnoresBulletsAndBlastsThatHarmSteel) {
    for (const std::string_view item : {"Obsidian", "Steel"}) {
        SCOPED_TRACE(item);
        const auto block = Spawn(item, {2.5f, kFloor + 0.5f});
        const auto gun = Spawn("Machine Gun", {-1.0f, kFloor + 0.5f});
        Play().Wait(0.5f);
        Use(ToolModeType::Activate, gun->Position());
        Play().Wait(0.3f);
        // The gun is removed before the damage is read, so that no later bullet is mistaken for
        // the work of the blast.
        Use(ToolModeType::Delete, gun->Position());
        Play().Wait(0.5f);
        const float shotOff = HitPointsLost(*block);
        // One comparison serves both blocks: steel has to be hurt and obsidian has to be unhurt.
        EXPECT_EQ(shotOff > 0.0f, item == "Steel");

        Use(ToolModeType::Activate, Spawn("TNT", {4.5f, kFloor + 0.5f})->Position());
        Play().Wait(2.0f);
        // The blast may destroy the steel outright, so the reference is tested before it is read.
        // For obsidian the whole expression must be false: still there, and with no further loss.
        EXPECT_EQ(!block || HitPointsLost(*block) > shotOff, item == "Steel");
        Quit();
    }
}

TEST_F(BlocksTest, ABlastBurstsTwoOfTheBlocksThatItKillsIntoPieces) {
    std::vector<Ref<Entity>> row;
    for (const float x : {-2.5f, -1.5f, -0.5f, 1.5f, 2.5f}) row.push_back(Spawn("Glass", {x, kFloor + 0.5f}));
    // The charge fills the gap in the row, with three blocks on its left and two on its right.
    Play().Param(Play().Spawn("TNT", {0.5f, kFloor + 0.5f}), "activate");
    ASSERT_TRUE(
        Play().WaitUntil([&] { return std::ranges::none_of(row, [](auto block) { return bool(block); }); }, 3.0f));
    Play().Wait(0.5f);
    // Five blocks die, but only two leave pieces behind, which limits how much debris a single
    // blast adds.
    EXPECT_EQ(engine::FindAll<PiecesController>().size(), 2U);
}

TEST_F(BlocksTest, NonExplosiveSparesEveryBlockOfAFigure) {
    for (const bool isSpared : {true, false}) {
        const auto near = Spawn("Glass", {1.5f, kFloor + 0.5f});
        const auto root = SpawnLoose("Glass", {0.5f, kFloor + 0.5f});
        Play().Wait(0.5f);
        // The parameter is set on one block, while its neighbour stands nearer to the charge, so
        // the neighbour survives only if the setting reaches the whole figure. The round without
        // it shows that this blast does kill both.
        if (isSpared) Play().Param(root->Object(), "non-explosive");
        Use(ToolModeType::Activate, Spawn("TNT", {3.5f, kFloor + 0.5f})->Position());
        Play().Wait(2.0f);
        EXPECT_EQ(bool(near), isSpared);
        EXPECT_EQ(bool(root), isSpared);
        Quit();
    }
}

TEST_F(BlocksTest, AFigureBreaksWhereItLandsOnlyAfterALongFall) {
    for (const float height : {3.0f, 15.0f}) {
        const auto bottom = Spawn("Glass", {0.5f, kFloor + height + 0.5f});
        const auto top = SpawnLoose("Glass", {0.5f, kFloor + height + 1.5f});
        // The result is not used, because after the low fall the bottom block should hold and the
        // wait simply runs out.
        Play().WaitUntil([&] { return !bottom; }, 2.0f);
        EXPECT_EQ(!bottom, height > 3.0f);
        // The block that meets the floor takes the blow; the one it carries survives even the long
        // fall.
        EXPECT_TRUE(top);
        Quit();
    }
}

TEST_F(BlocksTest, ABlockAnswersEachOfItsParameters) {
    const auto block = Spawn("Brick", {0.7f, 0.2f});
    const SceneObject& object = block->Object();
    Play().Wait(0.5f);
    // A frozen block snaps to the middle of its cell: cells are one unit wide, so 0.7 and 0.2 both
    // become 0.5.
    EXPECT_TRUE(IsNear(block->Position(), {0.5f, 0.5f}));

    Play().Param(object, "flip H");
    Play().Param(object, "flip V");
    EXPECT_TRUE(object.Get<engine::SpriteRenderer>()->FlipX && object.Get<engine::SpriteRenderer>()->FlipY);

    // The block arrived frozen, so the first press sets it loose and the later one locks it again.
    Play().Param(object, "freeze");
    Play().Frames();
    Play().Param(object, "scale", 2.0f);
    Play().Wait(1.5f);
    // At twice its size the block is two units high, so at rest its centre is one unit above the
    // floor.
    EXPECT_NEAR(block->Position().y, kFloor + 1.0f, 0.05f);

    Play().Param(object, "gravity", -0.5f);
    Play().Wait(1.0f);
    EXPECT_GT(block->Position().y, 0.0f);

    Play().Param(object, "freeze");
    Play().Frames();
    // Read a frame after the press, so that a shift caused by locking is not taken for drift.
    const Vec2 lockedAt = block->Position();
    Play().Wait(0.5f);
    EXPECT_TRUE(IsNear(block->Position(), lockedAt));

    Play().Param(object, "delete");
    Play().Frames();
    EXPECT_FALSE(block);
}

TEST_F(BlocksTest, AFigureAnswersEachOfItsParametersAsOne) {
    // Three neighbouring cells make one figure: the brick to the right of the stone, the planks
    // above it.
    const auto root = Spawn("Stone", {0.5f, -0.5f});
    const auto side = Spawn("Brick", {1.5f, -0.5f});
    const auto top = Spawn("Planks", {0.5f, 0.5f});
    const SceneObject& figure = root->Object();
    const auto offsetOf = [&](Ref<Entity> block) { return block->Position() - root->Position(); };
    Play().Wait(0.5f);

    Use(ToolModeType::Freeze, root->Position());
    Play().Wait(1.5f);
    EXPECT_TRUE(IsNear(side->Position(), {1.5f, kFloor + 0.5f}, 0.05f));

    Play().Param(figure, "gravity", -0.5f);
    Play().Wait(0.8f);
    // Without gravity and with its speed cleared, the figure hangs in the air, where it can be
    // scaled and flipped without the floor pushing at it.
    Play().Param(figure, "gravity", 0.0f);
    EXPECT_GT(side->Position().y, -1.5f);
    root->Body->SetVelocity({});

    Play().Param(figure, "scale", 2.0f);
    // Growth spreads the blocks apart as well: an offset of 1 from the root becomes 2.
    EXPECT_TRUE(IsNear(offsetOf(side), {2, 0}, 0.1f));
    Play().Param(figure, "scale", 1.0f);
    Play().Param(figure, "flip H");
    Play().Param(figure, "flip V");
    Play().Wait(0.2f);

    Use(ToolModeType::Freeze, side->Position());
    Play().Wait(0.2f);
    EXPECT_TRUE(root->IsFrozen() && side->IsFrozen() && top->IsFrozen());
    // The two flips mirror positions about the root, so right becomes left and above becomes
    // below. Locking the figure by its side block must keep that layout.
    EXPECT_TRUE(IsNear(offsetOf(side), {-1, 0}));
    EXPECT_TRUE(IsNear(offsetOf(top), {0, -1}));

    // Its blocks are still mirrored, which must neither shrink the new figure nor turn it round again.
    Use(ToolModeType::Freeze, side->Position());
    Play().Frames(2);
    EXPECT_TRUE(IsNear(offsetOf(side), {-1, 0}, 0.05f));

    Play().Param(top->Object(), "delete");
    Play().Wait(0.2f);
    EXPECT_TRUE(!top && root && side);
}

TEST_F(BlocksTest, ABlockRestsOnAClosedDoorAndFallsThroughAnOpenOne) {
    const auto door = Spawn("Door", {0.5f, 0.0f});
    Play().Frames(2);
    // The door stands 0.35 to the right of its cell's middle at 0.5. A flip mirrors it about that
    // middle, to 0.15, and not about its own centre.
    EXPECT_TRUE(IsNear(door->Position(), {0.85f, 0.0f}));
    Play().Param(door->Object(), "flip H");
    Play().Frames(2);
    EXPECT_TRUE(IsNear(door->Position(), {0.15f, 0.0f})) << "it stays in its cell";

    const auto box = Spawn("Wood Box", {0.15f, 2.5f});
    Play().Wait(1.5f);
    // A box one unit high with its centre at 1.5 rests on the door's top edge at 1.
    EXPECT_NEAR(box->Position().y, 1.5f, 0.05f);

    Use(ToolModeType::Activate, door->Position());
    // One box was already resting when the door opened and this one arrives afterwards; both have
    // to fall through. They may end up stacked, hence the limit of 2 above the floor.
    const auto latecomer = Spawn("Wood Box", {0.5f, 4.0f});
    Play().Wait(2.0f);
    EXPECT_LT(box->Position().y, kFloor + 2.0f);
    EXPECT_LT(latecomer->Position().y, kFloor + 2.0f);

    Use(ToolModeType::Activate, door->Position());
    box->Object().SetPose({0.15f, 2.0f}, 0.0f);
    Play().Wait(1.0f);
    EXPECT_NEAR(box->Position().y, 1.5f, 0.05f);
}

TEST_F(BlocksTest, TheCartDrivesTheWayItFacesAndStopsDead) {
    const auto cart = Spawn("Cart", {0.0f, kFloor + 1.0f});
    const auto wheel = cart->Object().FindChild("Wheel");
    // Lets one frame pass by itself, so each call moves the game on and tells whether the wheel
    // turned during it.
    const auto wheelTurns = [&] {
        const float angle = wheel->LocalAngle();
        Play().Frames();
        return wheel->LocalAngle() != angle;
    };
    Play().Wait(1.0f);
    Use(ToolModeType::Activate, cart->Position());
    Play().Wait(1.0f);
    EXPECT_GT(cart->Body->Velocity().x, 3.0f);
    EXPECT_TRUE(wheelTurns());

    Play().Param(cart->Object(), "flip H");
    Play().Wait(3.0f);
    EXPECT_LT(cart->Body->Velocity().x, -3.0f);

    Play().Param(cart->Object(), "activate");
    Play().Frames(2);
    EXPECT_LT(cart->Body->Speed(), 0.1f);
    // Being stopped within two frames must not count as a collision, or switching the cart off
    // would damage it.
    EXPECT_EQ(HitPointsLost(*cart), 0.0f);
    EXPECT_TRUE(wheelTurns()) << "it runs down";
    Play().Wait(1.0f);
    EXPECT_FALSE(wheelTurns());
}

TEST_F(BlocksTest, TheBedThrowsAWholeCharacterBack) {
    Spawn("Bed", {0.0f, kFloor + 0.7f});
    Play().Wait(0.5f);
    const auto limbs = Play().Spawn("Worker", {0.0f, 2.0f}).GetAllInChildren<engine::RigidBody>();
    // Guards the check below, which would hold trivially for an empty list.
    ASSERT_EQ(limbs.size(), 6U);

    // The limbs have to be rising fast at the same moment; a single limb flung upward is not
    // enough.
    const auto allRise = [&] {
        return std::ranges::all_of(limbs, [](auto limb) { return limb->Velocity().y > 6.0f; });
    };
    EXPECT_TRUE(Play().WaitUntil(allRise, 2.0f));
}

// Grown about its root, a long figure would reach through the wall, and the wall would hold it there; locked, its far
// blocks would stay in the wall's cells.
TEST_F(BlocksTest, AFigureGrownTowardAWallStaysInTheRoom) {
    std::vector<Ref<Entity>> blocks;
    for (int i = 0; i < 9; ++i) blocks.push_back(Spawn("Planks", {-27.5f + i, kFloor + 0.5f}));
    // The root sits on the right end of a row of nine. Scaled by 3, the far end would lie 24 units
    // to its left instead of 8, at about -43.5.
    const auto root = Spawn("Planks", {-19.5f, kFloor + 1.5f});
    blocks.push_back(root);
    Play().Wait(0.5f);
    Use(ToolModeType::Freeze, root->Position());
    Play().Wait(1.0f);

    Play().Param(root->Object(), "scale", 3.0f);
    Play().Wait(2.0f);
    // Locks the figure again, because blocks that are put into cells near the wall could leave the
    // room at this step too.
    Use(ToolModeType::Freeze, root->Position());
    Play().Wait(1.0f);
    for (const Ref<Entity>& block : blocks) {
        ASSERT_TRUE(block);
        EXPECT_TRUE(content::kRoom.Contains(block->Position())) << block->Position().x << ", " << block->Position().y;
    }
}

}  // namespace
