/*
 * Plays 150 random turns on a room full of blocks for each of six seeds, and checks after most of
 * them that the figures are sound and that each block that vanished was announced by the
 * ItemController. AddBlocks keeps at least a dozen blocks in the room, and Act picks one to
 * delete, kill, blast, carry or freeze. The choices are drawn from Random, and the seed is set
 * before the game starts.
 */
#include "game/constructions/explosions/boom_controller.h"
#include "game/interaction/items/item_controller.h"
#include "support/game/construction_test.h"

class RandomBuilding : public ConstructionTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        options.Game.Seed = GetParam();
        Play();
    }

    static Ref<BlockView> AnyBlock() {
        const BlockList blocks = engine::FindAll<BlockView>();
        // The upper bound is left out of the draw, so the index stays in the list. An empty list
        // has no valid index, which is why the test tops up the blocks before each turn.
        return blocks[Random::Range(0, static_cast<int>(blocks.size()))];
    }

    static void AddBlocks() {
        const int left = Random::Range(-4, 4);
        const int bottom = Random::Range(0, 4);
        for (int i = 0; i < 9; ++i) {
            const int column = left + i % 3;
            const int row = bottom + i / 3;
            // Taken cells are skipped, so a patch of three by three may add fewer than nine blocks
            // and the caller has to loop.
            if (!BlockAt(column, row)) PutBlock(Random::Chance(0.04f) ? "TNT" : "Stone", Cell(column, row));
        }
    }

    void Carry(Ref<BlockView> block) {
        const Vec2 start = block->Position();
        Play().Down(0, start);
        Play().Move(0, start + Random::InsideUnitCircle() * 2.0f + engine::kUp, 0.1f);
        // The block may be gone after the move, hence the check. Otherwise it is frozen or deleted
        // in the hand, each in one carry out of five.
        if (block && Random::Chance(0.4f)) Random::Chance(0.5f) ? PressFreeze(block) : Delete(block);
        Play().Up(0);
    }

    static void BlastAround(Vec2 center) {
        for (const Ref<BlockView>& block : engine::FindAll<BlockView>()) {
            // Takes in diagonal neighbours, about 1.41 away, but not a block two cells off.
            if (engine::Distance(block->Position(), center) > 1.5f) continue;
            const float amount = Random::Range(20.0f, 200.0f);
            BoomController::Instance()->AddToExplode(
                block->Block(), {amount, center, Vec2(), Game::Core::DamageCause::kExplosion, nullptr}, nullptr);
        }
    }

    void Act() {
        const Ref<BlockView> block = AnyBlock();
        // Draws 0 to 7: freezing gets three of the eight numbers, carrying two, and the others one
        // each.
        switch (Random::Range(0, 8)) {
            case 0: return Delete(block);
            case 1: return Kill(block);
            case 2: return BlastAround(block->Position());
            case 3:
            case 4: return Carry(block);
            default: return PressFreeze(block);
        }
    }
};

TEST_P(RandomBuilding, NeverLeavesAFigureUnsoundOrLosesABlockSilently) {
    // Whoever leaves the room has been announced.
    BlockList present;
    // Shared with the handler, which is never taken off the event and may still be called when the
    // test body has ended.
    const auto removed = std::make_shared<BlockList>();
    ItemController::Instance()->Removed.Add(
        [removed](Ref<BaseItemView> view) { removed->push_back(view.As<BlockView>()); });

    for (int turn = 0; turn < 150; ++turn) {
        while (engine::FindAll<BlockView>().size() < 12) AddBlocks();
        present = engine::FindAll<BlockView>();
        Act();
        // Three turns in ten go straight on to the next action without letting a frame pass, so
        // that changes pile up before the figures are looked at.
        if (Random::Chance(0.3f)) continue;

        Play().Frames(Random::Range(1, 12));
        ASSERT_TRUE(FiguresAreSound()) << "in turn " << turn;
        for (const Ref<BlockView>& block : present) ASSERT_TRUE(block || Holds(*removed, block)) << "in turn " << turn;
    }
    Play().Wait(3.0f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBuilding, testing::Range(1, 7));
