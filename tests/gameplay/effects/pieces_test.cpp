/*
 * Checks what a destroyed block leaves behind: four pieces, with the right material, sprite,
 * direction, size and share of the stains. Each test spawns a block, breaks it by a slam or by
 * huge damage, and then looks up the resulting components in the scene. The pieces outlive the
 * block, so a test that breaks several blocks in turn has to clear them away itself.
 */
#include "content/materials/materials.h"
#include "engine/core/text.h"
#include "game/constructions/blocks/block_view.h"
#include "game/effects/pieces/piece_view.h"
#include "game/effects/pieces/pieces_controller.h"
#include "game/effects/pool/particle_dust.h"
#include "game/effects/sound/sound_emitter.h"
#include "game/entities/blocks/block.h"
#include "gameplay/effects/effects_test.h"

namespace {

using PiecesTest = EffectsTest;

TEST_F(PiecesTest, ASmashedBoxBurstsAndLeavesNothingButItsPieces) {
    const Ref<SceneObject> box = Play().Spawn("Wood Box", {0.0f, -3.5f});
    Play().Wait(1.0f);
    // Counted while the box is whole, less the box and everything under it. The last check allows
    // just four objects above this number, so what the burst made for dust or sound must have gone
    // by then.
    const std::size_t objectsWithBox = engine::Scene::Current().Objects().size() - box->Subtree().size();
    Slam(box->Position(), 0.1f);
    Play().Wait(0.1f);
    EXPECT_FALSE(box);
    EXPECT_EQ(Count<PieceView>(), 4);

    Play().Wait(6.0f);
    EXPECT_EQ(engine::Scene::Current().Objects().size(), objectsWithBox + 4);
}

TEST_F(PiecesTest, EveryBlockBreaksIntoItsOwnMaterialWithItsOwnSoundAndDust) {
    const std::pair<const char*, const char*> blocks[] = {
        {"Planks", "wood"}, {"Timber", "wood"}, {"Stone", "stone"}, {"Brick", "brick"},       {"Soil", "soil"},
        {"Sand", "sand"},   {"Glass", "glass"}, {"Steel", "metal"}, {"Obsidian", "obsidian"},
    };
    for (const auto& [name, family] : blocks) {
        SCOPED_TRACE(name);
        const Ref<Block> block = Play().Spawn(name, {0.5f, -0.5f}).Get<Block>();
        Hurt(*block, 1e6f, Game::Core::DamageCause::kImpact);

        ASSERT_EQ(Count<PieceView>(), 4);
        for (const auto& piece : engine::FindAll<PieceView>()) {
            EXPECT_EQ(piece->Get<Game::Core::PhysicalEntity2D>()->Material->Name, content::RubbleOf(name));
            EXPECT_TRUE(engine::ContainsIgnoringCase(piece->Get<engine::SpriteRenderer>()->Sprite->Name, name));
            // The offset is taken from the block's x of 0.5. A piece at 0.25 has an offset of
            // -0.25, so only a leftward velocity makes the product positive: each piece has to fly
            // outwards.
            EXPECT_GT(engine::Dot(piece->Get<engine::RigidBody>()->Velocity(), {piece->Position().x - 0.5f, 0.0f}),
                      0.0f);
            // Cleared here so that the next block's count of four starts from none.
            engine::Destroy(piece->Object());
        }
        // The two names differ in their joint: the dust has a space, as in "wood break", and the
        // sound an underscore, as in "wood_break".
        EXPECT_GT(CountNamed<ParticleDust>(fmt::format("{} break", family)), 0);
        EXPECT_GT(CountNamed<Game::Audio::SoundEmitter>(fmt::format("{}_break", family)), 0);
        Play().Wait(2.0f);
    }
}

TEST_F(PiecesTest, PiecesTakeTheBlocksSizeAndShareItsStainsEvenly) {
    SceneObject& block = Play().Spawn("Stone", {0.5f, -0.5f});
    // Read before the hit, because the block may not be there to ask afterwards.
    const int id = block.Get<BlockView>()->BloodId;
    // The negative x mirrors the block, so a stain at local 0.125 lies 0.25 to the left of its
    // middle, and 0.25 above it.
    block.SetLocalScale({-2.0f, 2.0f});
    // All near the upper left piece; the first is the nearest.
    std::vector<Ref<SceneObject>> stains;
    for (int i = 0; i < 6; ++i) {
        SceneObject& stain = block.AddChild("Mask", {0.125f + 0.01f * static_cast<float>(i), 0.125f});
        stain.Add<engine::SpriteRenderer>().SortingLayer = "Decal";
        stains.emplace_back(stain);
    }
    Hurt(*block.Get<Block>(), 1e6f);

    const std::vector<PieceData>& pieces = engine::Find<PiecesController>()->pieces;
    std::vector<std::size_t> shares;
    for (const PieceData& piece : pieces) {
        shares.push_back(piece.assignedMasks.size());
        EXPECT_FLOAT_EQ(piece.entity->Size(), 2.0f);
        // The share has just been added, so the count runs from 1: the first piece has the block's
        // id less 10000, the fourth the id less 40000.
        const int pieceId = id - 10000 * static_cast<int>(shares.size());
        EXPECT_EQ(IdOf(piece.entity->Object().Child(0)), pieceId);
        for (const auto& mask : piece.assignedMasks) {
            EXPECT_EQ(IdOf(mask->Object()), pieceId);
            EXPECT_EQ(mask->Object().Parent().Get(), &piece.entity->Object());
            // Of the stains that a piece takes over, only the first stays active.
            EXPECT_EQ(mask->Object().IsActive(), mask == piece.assignedMasks.front());
        }
    }
    // Six stains on four pieces cannot come out equal. No piece gets more than two or goes
    // without, though all six lay near the same one.
    EXPECT_EQ(shares, (std::vector<std::size_t>{2, 1, 2, 1}));
}

}  // namespace
