/*
 * Sets off grenades and checks what they leave behind: a vibration, soot on the surfaces within
 * reach, cracks in the backdrop that outlast a restart, and object counts that stay under the
 * configured caps. Detonate returns half a second after the grenade is gone, so the marks can be
 * looked at straight away. The tests change options, templates or the data folder before the first
 * blast, so that it already finds them in place.
 */
#include <gmock/gmock.h>

#include "game/characters/flesh/organ.h"
#include "game/constructions/blocks/block_view.h"
#include "game/effects/blood/blood_particle.h"
#include "game/effects/cracks/background_crack_controller.h"
#include "game/effects/pieces/piece_view.h"
#include "game/effects/pool/particle_dust.h"
#include "game/effects/soot/soot_decal.h"
#include "game/entities/parameters/entity_param.h"
#include "game/entities/room/border_views.h"
#include "game/shell/config/global_config_controller.h"
#include "game/war_ai/ai_controller.h"
#include "gameplay/effects/effects_test.h"
#include "support/recording_vibrator.h"

namespace {

class BlastTest : public EffectsTest {
protected:
    void Detonate(Vec2 point) {
        const Ref<SceneObject> grenade = Play().Spawn("Grenade", point);
        Play().Param(*grenade, Game::Core::ParamKey::kActivate);
        ASSERT_TRUE(Play().WaitUntil([&] { return !grenade; }, 3.0f));
        Play().Wait(0.5f);
    }

    int CrackStage() {
        // Starts the game if none is running, which lets a test call this right after Quit.
        Play();
        return engine::Find<BackgroundCrackController>()->CurrentState();
    }
};

TEST_F(BlastTest, ItIsFeltAndLeavesSootInsideWhatItTouches) {
    const RecordingVibrator* motor = nullptr;
    // Set before the first Spawn starts the game. The hook fills motor in only then, so until that
    // point it is null.
    options.BeforeScene = [&motor] { motor = &RecordingVibrator::Install(); };
    const SceneObject& near = Play().Spawn("Obsidian", {1.5f, -3.5f});
    const SceneObject& far = Play().Spawn("Obsidian", {6.5f, -3.5f});
    Detonate({0.0f, -3.6f});

    EXPECT_EQ(motor->Calls.size(), 1U);
    EXPECT_FALSE(far.GetInChildren<SootDecal>());
    // One on the near block and one on the floor.
    ASSERT_EQ(Count<SootDecal>(), 2);
    const SceneObject& onBlock = near.GetInChildren<SootDecal>()->Object();
    EXPECT_EQ(IdOf(onBlock), near.Get<BlockView>()->BloodId);
    // The block is one unit wide and centred on 1.5, so its left face, turned to the blast, is at
    // 1.0.
    EXPECT_NEAR(onBlock.Position().x, 1.0f, 0.05f);
    const SceneObject& onFloor = engine::Find<FloorView>()->GetInChildren<SootDecal>()->Object();
    EXPECT_EQ(IdOf(onFloor), kRoomId);
    // The mark is centred half a unit below the floor's top at -4, inside the floor.
    EXPECT_TRUE(IsNear(onFloor.Position(), {0.0f, -4.5f}, 0.1f));
    EXPECT_NEAR(onFloor.LocalScale().x, 1.625f, 0.125f);
}

TEST_F(BlastTest, AMarkThatThePoolMovesTakesTheMaskOfItsNewSurface) {
    Play();
    // With room for a single mark, the second blast has to move the first one instead of adding
    // another.
    Resources::Require<engine::Template>("Soot")->Get<SootDecal>()->MaxParticlesPerType = 1;
    Detonate({0.0f, -3.6f});
    const Ref<SootDecal> mark = engine::Find<SootDecal>();

    // More than twelve units above the floor, so the second blast touches the block and not the
    // place of the first mark.
    const SceneObject& block = Play().Spawn("Obsidian", {0.5f, 8.5f});
    Detonate({0.5f, 9.5f});
    EXPECT_EQ(block.GetInChildren<SootDecal>(), mark);
    EXPECT_EQ(IdOf(mark->Object()), block.Get<BlockView>()->BloodId);
}

TEST_F(BlastTest, RepeatedBlastsCrackTheBackdropStageByStageForGood) {
    const platform::TempFolder data;
    // A folder of its own lets the cracks start at stage 0 and still be there for the second game
    // below.
    options.Game.Desktop.DataDir = data.Path();
    std::vector<int> stages{CrackStage()};
    for (int i = 0; i < 20 && stages.back() < 2; ++i) {
        Detonate({0.0f, -3.6f});
        // Only changes are noted, so the list 0, 1, 2 proves that no stage was skipped and none
        // was taken back.
        if (CrackStage() != stages.back()) stages.push_back(CrackStage());
    }
    EXPECT_THAT(stages, testing::ElementsAre(0, 1, 2));

    Quit();
    EXPECT_EQ(CrackStage(), 2);
    const auto overlay = engine::Find<BackgroundCrackController>()->Get<engine::SpriteRenderer>();
    EXPECT_TRUE(overlay->IsEnabled());
    EXPECT_EQ(overlay->Sprite, engine::LoadSprite("room/crack_2"));
    // The game ends here, while the folder that it keeps its data in still exists.
    Quit();
}

TEST_F(BlastTest, FiveMinutesOfWarAndBlastsStayUnderTheCapsAndStopAddingObjects) {
    Play();
    const GlobalConfigData& caps = LiveConfig();
    // One peak for each minute. The loop ends at 295 seconds, and 295 / 60 is 4.9, so the index
    // never goes past 4.
    std::vector<std::size_t> mostObjects(5);
    int mostStains = 0;
    int rounds = 0;
    int roundsAtWar = 0;
    // The last round has to end before the request for a rating covers the inventory.
    while (Time::Now() < 295.0f) {
        const auto minute = static_cast<std::size_t>(Time::Now() / 60.0f);
        const float x = Random::Range(-4.0f, 4.0f);
        Play().Spawn("Worker", {x - 1.5f, -1.0f});
        Play().Spawn("Knight", {x + 1.5f, -1.0f});
        Play().Spawn("Wood Box", {x + 0.5f, -1.0f});
        // War ends with the last one standing, and begins again with the newcomers.
        if (!AiController::Instance()->IsStartWar()) Play().Key("Space");
        Detonate({x, -2.0f});
        Detonate({x, -3.0f});
        ++rounds;
        roundsAtWar += AiController::Instance()->IsStartWar() ? 1 : 0;

        ASSERT_LE(Count<BloodDecal>(), caps.MaxBloodDecalCount);
        ASSERT_LE(Count<BloodParticle>(), caps.MaxBloodParticleCount);
        ASSERT_LE(Count<PieceView>(), caps.MaxPieceViewCount);
        ASSERT_LE(Count<CharacterView>(), caps.MaxCharacterViewCount);
        ASSERT_LE(Count<Organ>(), caps.MaxOrganCount);
        ASSERT_LE(Count<BloodParticle>() + Count<ParticleDust>(), caps.MaxParticleSystemCount);
        mostStains = std::max(mostStains, Count<BloodDecal>());
        mostObjects[minute] = std::max(mostObjects[minute], engine::Scene::Current().Objects().size());
    }
    // Reaching the cap exactly shows that it was put to the test and not merely never approached.
    EXPECT_EQ(mostStains, caps.MaxBloodDecalCount);
    // The first minute is left out, as the room is still filling up. The last may exceed the
    // higher peak of the second and third by fewer than 100 objects.
    EXPECT_LT(mostObjects[4], std::max(mostObjects[1], mostObjects[2]) + 100);
    EXPECT_GT(roundsAtWar, rounds / 2);
}

}  // namespace
