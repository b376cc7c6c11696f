/*
 * Drives blades, a bat and digging tools with a finger and checks what they do to a character or
 * to a block. The tests on a character go through the StabbingTest helpers: SpawnVictim starts a
 * new game, SpawnTool places the tool to the left of the victim, and Stab or PullOut moves it. A
 * tool's state tells the outcome, Joint while it is stuck and Free otherwise. Block tests use
 * BlowsToBreak, which starts its own game for each pair of block and tool.
 */
#include "engine/particles/particle_system.h"
#include "game/characters/fear/scary_controller.h"
#include "gameplay/weapons/stabbing_test.h"

namespace {

using enum ToolEntity::ToolState;

constexpr const char* kBlades[] = {"Knife", "Sword", "Spear", "Hatchet", "Pickaxe", "Shovel"};

class BladesTest : public StabbingTest {
protected:
    // How many blows from above a block of the grid takes; one more than `limit` when it outlasts them.
    int BlowsToBreak(std::string_view block, std::string_view toolName, int limit) {
        Quit();
        const Ref<SceneObject> target = Play().Spawn(block, {2.0f, -3.5f});
        const auto tool = Play().Spawn(toolName, {-1.0f, -3.4f}).Get<ToolEntity>();
        Play().Wait(1.0f);
        const Vec2 above = target->Position() + Vec2(0.0f, 2.0f);
        PickUp(*tool);
        // The tool first rises at x = -1, clear of the block at x = 2, so that on its way to the
        // point above it doesn't strike the block from the side.
        Play().Move(kFinger, {-1.0f, above.y}, 0.4f);
        for (int blows = 1; blows <= limit; ++blows) {
            Play().Move(kFinger, above, 0.5f);
            Play().Move(kFinger, target->Position(), 0.25f);
            Play().Wait(0.2f);
            // Checked after each blow, because the next pass reads the target's position again and
            // the reference is empty once the block has broken.
            if (!target) return blows;
        }
        return limit + 1;
    }
};

TEST_F(BladesTest, APushedBladeWoundsSticksGoesAlongAndComesOutWhenPulledSharply) {
    for (const char* name : kBlades) {
        SCOPED_TRACE(name);
        SpawnVictim();
        const auto blade = SpawnTool(name);
        Stab(*blade);
        ASSERT_EQ(blade->state, Joint);
        EXPECT_GT(victim.Wounds(), 10.0f);
        EXPECT_TRUE(victim.IsWhole());
        EXPECT_GT(victim.Position().y, -3.2f) << "the victim stays on its feet";

        const float start = blade->Position().x;
        // The victim is thrown to the right with the blade in it, so the blade gets more than one
        // unit further only if the joint carries it along.
        victim.Toss({6.0f, 4.0f}, 0.0f);
        Play().Wait(3.0f);
        EXPECT_GT(blade->Position().x, start + 1.0f);
        ASSERT_EQ(blade->state, Joint);

        PullOut(*blade);
        EXPECT_EQ(blade->state, Free);
        EXPECT_FALSE(blade->CurrentTarget());
    }
}

TEST_F(BladesTest, AThrownBladeSticks) {
    for (const char* name : kBlades) {
        SCOPED_TRACE(name);
        SpawnVictim();
        const auto blade = SpawnTool(name);
        Aim(*blade);
        Play().Move(kFinger, victim.Position() + Vec2(-4.5f, 0.5f), 0.4f);
        // Two units in 0.1 seconds is about 20 units per second. The finger lets go 2.5 units
        // short of the victim, so the blade has to cover the rest in flight.
        Play().Move(kFinger, victim.Position() + Vec2(-2.5f, 0.6f), 0.1f);
        Play().Up(kFinger);
        EXPECT_EQ(blade->state, Free) << "it has to fly the rest of the way";
        Play().Wait(1.0f);
        EXPECT_EQ(blade->state, Joint);
    }
}

TEST_F(BladesTest, ABladeThatWasPulledOutSticksAgain) {
    SpawnVictim();
    const auto knife = SpawnTool("Knife");
    Stab(*knife);
    PullOut(*knife);
    ASSERT_EQ(knife->state, Free);
    const float wounds = victim.Wounds();

    // PullOut leaves the finger down, so the moves below still carry the knife without a new pick
    // up.
    Play().Wait(1.0f);
    Play().Move(kFinger, victim.Position(), 0.5f);
    Play().Wait(0.3f);
    EXPECT_EQ(knife->state, Joint);
    EXPECT_GT(victim.Wounds(), wounds);
}

TEST_F(BladesTest, ASlowTouchDoesNotCut) {
    SpawnVictim();
    const auto knife = SpawnTool("Knife");
    Aim(*knife);
    Play().Move(kFinger, victim.Position() + Vec2(-1.7f, 0.1f), 1.0f);
    // This is 1.2 units in 12 seconds, or 0.1 units per second, whereas Stab covers three units in
    // half a second.
    Play().Move(kFinger, victim.Position() + Vec2(-0.5f, 0.1f), 12.0f);
    EXPECT_EQ(knife->state, Free);
    EXPECT_EQ(victim.Wounds(), 0.0f);
    EXPECT_GT(knife->Position().x, 1.3f) << "its point has reached where the victim stood";
}

TEST_F(BladesTest, AFlippedBladeCutsTheWayItPoints) {
    SpawnVictim();
    // Spawned directly, since SpawnTool would put it on the victim's left, and a flipped spear has
    // to come from the right.
    const auto spear = Play().Spawn("Spear", {6.0f, -3.4f}).Get<ToolEntity>();
    Play().Param(spear->Object(), "flip h");
    Play().Wait(1.0f);
    PickUp(*spear);
    Play().Move(kFinger, {5.0f, kChestHeight}, 0.5f);
    Play().Move(kFinger, {3.0f, kChestHeight}, 0.5f);
    Play().Wait(0.2f);
    EXPECT_EQ(spear->state, Joint);
    EXPECT_GT(spear->Position().x, victim.Position().x + 0.8f);
}

TEST_F(BladesTest, TheBatHurtsWithoutGoingIn) {
    SpawnVictim();
    const auto bat = SpawnTool("Bat");
    Stab(*bat);
    EXPECT_EQ(bat->state, Free);
    EXPECT_GT(victim.Wounds(), 5.0f);
}

TEST_F(BladesTest, EachDiggingToolIsBestAtItsOwnMaterials) {
    constexpr std::pair<const char*, const char*> kJobs[] = {{"Planks", "Hatchet"}, {"Timber", "Hatchet"},
                                                             {"Stone", "Pickaxe"},  {"Brick", "Pickaxe"},
                                                             {"Soil", "Shovel"},    {"Sand", "Shovel"}};
    for (const auto& [block, best] : kJobs) {
        for (const std::string_view tool : {"Hatchet", "Pickaxe", "Shovel", "Knife", "Sword", "Spear", "Bat"}) {
            const int blows = BlowsToBreak(block, tool, 12);
            // The gap between the bounds is deliberate: the best tool needs at most 4 blows, and
            // the others must return 13, which stands for outlasting the limit of 12. A tool that
            // takes 7 blows fails in either role.
            EXPECT_TRUE(tool == best ? blows <= 4 : blows > 12) << tool << " on " << block << ": " << blows;
        }
    }
}

TEST_F(BladesTest, ACharacterFearsAKnifeUntilItHasBeenStabbed) {
    SpawnVictim();
    const auto fear = victim.Root->Get<ScaryController>();
    const auto knife = SpawnTool("Knife");
    Aim(*knife);
    Play().Wait(0.5f);
    EXPECT_TRUE(fear->IsScary());
    EXPECT_GT(fear->sweatParticles->ParticleCount(), 0);
    Play().Up(kFinger);
    Play().Wait(1.5f);
    EXPECT_FALSE(fear->IsScary());

    Stab(*knife);
    PullOut(*knife);
    // The finger still holds the knife, as it did after Aim, so the difference in fear comes from
    // the stabbing and not from letting go.
    Play().Wait(0.5f);
    EXPECT_FALSE(fear->IsScary());
}

}  // namespace
