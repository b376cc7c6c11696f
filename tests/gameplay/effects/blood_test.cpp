/*
 * Wounds characters in several ways and checks where their blood ends up, how it looks and how it
 * sounds. The tests stand a Figure in the room, hurt it with Hurt, Bleed or Slam, let time pass
 * and then inspect the BloodDecal objects below limbs, blocks and the floor. A stain has to carry
 * the mask id of the surface that it hangs on. Bruises are BloodDecal objects too and are told
 * apart by a name that starts with "Bruise".
 */
#include <map>

#include "content/effects/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "game/characters/flesh/organ.h"
#include "game/constructions/blocks/block_view.h"
#include "game/effects/blood/blood_controller.h"
#include "game/effects/blood/blood_particle.h"
#include "game/effects/blood/bone_effect.h"
#include "game/effects/pool/particle_controller.h"
#include "game/effects/sound/sound_emitter.h"
#include "game/effects/sound/sound_manager.h"
#include "game/entities/room/border_views.h"
#include "game/interaction/tools/grabbed.h"
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/guns/bullet_entity_2d.h"
#include "gameplay/effects/effects_test.h"

namespace {

class BloodTest : public EffectsTest {
protected:
    // Many light wounds, each of which sprays.
    void Bleed(const Flesh& limb, int times) {
        for (int i = 0; i < times; ++i) {
            // A tenth of a point at a time: even 300 wounds add up to only 30, spread over 75
            // seconds.
            Hurt(limb, 0.1f);
            Play().Wait(0.25f);
        }
        // Gives the last drops time to land and their stains time to fade in.
        Play().Wait(1.5f);
    }
};

TEST_F(BloodTest, EachStainIsDrawnInTheMaskOfWhatItLandedOn) {
    const SceneObject& left = Play().Spawn("Planks", {-1.5f, -3.5f});
    const SceneObject& right = Play().Spawn("Stone", {1.5f, -3.5f});
    const Ref<Flesh> head = Stand(0.0f).Limb("Head");
    Bleed(*head, 5);

    const SceneObject& floor = engine::Find<FloorView>()->Object();
    // The blocks are expected to get -2 and -3 in the order in which they were spawned, so
    // swapping the two Spawn calls above breaks the test. The pairs hold references, so no object
    // is copied.
    const std::pair<const SceneObject&, int> surfaces[] = {
        {head->Object(), *IdOf(head->Object())}, {floor, kRoomId}, {left, -2}, {right, -3}};
    for (const auto& [surface, id] : surfaces) {
        const auto stains = surface.GetAllInChildren<BloodDecal>();
        EXPECT_FALSE(stains.empty()) << surface.Name;
        for (const auto& stain : stains) {
            EXPECT_EQ(IdOf(stain->Object()), id) << surface.Name;
            // Nearly opaque, so the stain has finished fading in.
            EXPECT_GT(stain->Get<engine::SpriteRenderer>()->Color.a, 0.8f);
        }
    }
    EXPECT_GT(IdOf(head->Object()), 0);
    EXPECT_EQ(IdOf(*left.FindChild("Mask")), -2);
    EXPECT_EQ(left.Get<BlockView>()->AvailableMasks(), std::vector{-2});
    for (const auto& stain : floor.GetAllInChildren<BloodDecal>()) {
        const Vec2 tile = stain->Object().LocalPosition();
        // A stain's object sits at a whole number along the floor: 2 passes and 2.3 does not.
        EXPECT_EQ(tile, Vec2(std::round(tile.x), 0.0f));
    }
}

// The floor is solid far below what can be seen. Let go this deep inside it, no drop comes out, and all fall through.
TEST_F(BloodTest, BloodThatFallsThroughTheFloorLeavesNoStainUnderIt) {
    Play();
    const auto spray = Resources::Require<engine::Template>("Effects/Blood Spray");
    for (const float x : {-1.0f, 0.0f, 1.0f}) ParticleController::Instance()->Create(spray, {x, -5.9f});
    Play().Wait(2.0f);
    EXPECT_EQ(Count<BloodDecal>(), 0);
}

// As the recorder does to a character that did not exist yet at the time it shows.
TEST_F(BloodTest, AStainSwitchedOffWhileItFadesInIsWholeOnceItIsBack) {
    const Figure figure = Stand(0.0f);
    Hurt(*figure.Limb("Body"), 0.1f);
    Play().Frames(3);
    // Collected before the character is switched off, so that the same stains are looked at
    // afterwards.
    const auto stains = figure.Root->GetAllInChildren<BloodDecal>();
    ASSERT_FALSE(stains.empty());
    figure.Root->SetActive(false);
    Play().Frames(2);
    figure.Root->SetActive(true);
    Play().Frames(1);
    for (const auto& stain : stains) EXPECT_GT(stain->Get<engine::SpriteRenderer>()->Color.a, 0.8f);
}

// A burst into a character sprays across the path of the bullets that follow.
TEST_F(BloodTest, NoStainRidesABullet) {
    const Figure target = Stand(2.0f);
    const Ref<SceneObject> gun = Play().Spawn("Machine Gun", {-3.0f, -2.7f});
    // Frozen so that the gun keeps its place and its aim while it fires.
    Play().Param(*gun, "freeze");
    Play().PickTool(ToolModeType::Activate);
    Play().Tap(gun->Position());
    int riding = 0;
    for (float elapsed = 0.0f; elapsed < 3.0f; elapsed += engine::kFrameSeconds) {
        // Looked at in each frame, because a bullet may be gone again soon after it has picked up
        // a stain.
        Play().Frames(1);
        riding +=
            static_cast<int>(std::ranges::count_if(engine::FindAll<BloodDecal>(), [](const Ref<BloodDecal>& stain) {
                return stain->GetInParent<BulletEntity2D>();
            }));
    }
    // Without a hit there would be no blood, and a count of zero would prove nothing.
    ASSERT_GT(target.Wounds(), 0.0f);
    EXPECT_EQ(riding, 0);
}

TEST_F(BloodTest, OnAWeldedFigureAStainGoesWithTheBlockThatItHit) {
    const SceneObject& root = Play().Spawn("Sand", {0.5f, -3.5f});
    Play().Spawn("Sand", {1.5f, -3.5f});
    const SceneObject& end = Play().Spawn("Sand", {2.5f, -3.5f});
    Play().PickTool(ToolModeType::Freeze);
    Play().Tap(root.Position());
    Play().Wait(0.5f);
    // The weld has put the end block below the root in the scene. The stains must still hang on
    // the end block and carry its id, not the root's.
    ASSERT_TRUE(end.IsWithin(root));

    // Set down on top of the end block, so that the leg bleeds right above it.
    const Figure figure = Figure::Place({2.5f, -1.9f});
    Play().Wait(0.5f);
    Bleed(*figure.Limb("Front Leg"), 4);
    const auto stains = end.GetAllInChildren<BloodDecal>();
    EXPECT_FALSE(stains.empty());
    for (const auto& stain : stains) EXPECT_EQ(IdOf(stain->Object()), end.Get<BlockView>()->BloodId);
}

TEST_F(BloodTest, StainsStillAppearAfterHundredsOfHits) {
    // Enough wounds to fill the stains up to their cap, so the one on the next character has to
    // come from a full pool.
    Bleed(*Stand(-3.0f).Limb("Body"), 300);
    const Ref<Flesh> fresh = Stand(3.0f).Limb("Head");
    Bleed(*fresh, 1);

    EXPECT_EQ(Count<BloodDecal>(), LiveConfig().MaxBloodDecalCount);
    const auto stain = fresh->GetInChildren<BloodDecal>();
    ASSERT_TRUE(stain);
    EXPECT_EQ(IdOf(stain->Object()), IdOf(fresh->Object()));
}

TEST_F(BloodTest, TheGreenSwitchTurnsAllNewBloodGreenAndLeavesOutTheOrgans) {
    Play();
    LiveConfig().IsGreenBlood = true;
    // Raised after the switch is set and before anyone bleeds, because only new blood takes the
    // colour.
    GlobalConfigController::Instance()->Updated.Raise();
    const Figure figure = Stand(0.0f);
    Hurt(*figure.Limb("Head"), 1000.0f);
    Play().Wait(1.0f);

    // The loops below would pass on empty lists, so there has to be blood to look at.
    ASSERT_GT(Count<BloodDecal>(), 0);
    ASSERT_GT(Count<BloodParticle>(), 0);
    const auto isGreen = [](Color color) { return color.g > color.r; };
    for (const auto& stain : engine::FindAll<BloodDecal>())
        EXPECT_TRUE(isGreen(stain->Get<engine::SpriteRenderer>()->Color));
    // Inactive sprays are included, so that those at rest are checked as well.
    for (const auto& spray : engine::FindAll<BloodParticle>(Inactive::Include)) {
        EXPECT_TRUE(isGreen(spray->Get<engine::ParticleSystem>()->StartColor)) << spray->Name();
    }
    const Ref<engine::Sprite> greenBit = engine::LoadSprite("anatomy/flesh_bit_green_1");
    // The bits of flesh are known by their sprites: a system with three of them, the first being
    // the green one.
    EXPECT_TRUE(std::ranges::any_of(engine::FindAll<engine::ParticleSystem>(), [&](const auto& system) {
        return system->Sprites.size() == 3 && system->Sprites[0] == greenBit;
    }));
    EXPECT_EQ(Count<Organ>(), 0);
}

TEST_F(BloodTest, AHardHitBruisesAndFlashesTheBoneForAMoment) {
    const Figure figure = Stand(0.0f);
    // The colours before the blow, against which each surviving limb is compared at the end.
    std::map<Ref<Flesh>, Color> skins;
    for (const char* name : kLimbNames)
        skins[figure.Limb(name)] = figure.Limb(name)->Get<engine::SpriteRenderer>()->Color;
    // Which limb lands hardest depends on how the ragdoll tumbles in the fall.
    Slam(figure.Position(), 0.2f);
    Ref<Flesh> hit;
    ASSERT_TRUE(Play().WaitUntil(
        [&] {
            for (const auto& [limb, skin] : skins) {
                // The flash is caught by asking again until some bone is fully opaque. A limb that
                // was torn off reads as false and is passed over.
                if (limb && limb->bone->bone->Color.a == 1.0f) hit = limb;
            }
            return static_cast<bool>(hit);
        },
        0.3f));
    EXPECT_EQ(hit->Get<engine::SpriteRenderer>()->Color, engine::kBlack) << hit->Name();
    EXPECT_TRUE(std::ranges::any_of(hit->GetAllInChildren<BloodDecal>(),
                                    [](const auto& decal) { return decal->Name().starts_with("Bruise"); }));
    // A second hit must not take the darkened colour for the limb's own.
    hit->bone->Play();
    Play().Wait(1.0f);
    for (const auto& [limb, skin] : skins) {
        // A limb may have been torn off by the fall.
        if (!limb) continue;
        EXPECT_EQ(limb->bone->bone->Color.a, 0.0f) << limb->Name();
        EXPECT_EQ(limb->Get<engine::SpriteRenderer>()->Color, skin) << limb->Name();
    }
}

TEST_F(BloodTest, ALandingIsShownOnceForTheWholeCharacter) {
    const Figure figure = Stand(0.0f);
    Slam(figure.Position(), 0.2f);

    int stains = 0;
    int bruises = 0;
    for (const char* name : kLimbNames) {
        const Ref<Flesh> limb = figure.Limb(name);
        // A lost limb would take its marks with it and spoil the count.
        ASSERT_TRUE(limb) << name;
        for (const auto& decal : limb->GetAllInChildren<BloodDecal>()) {
            ++(decal->Name().starts_with("Bruise") ? bruises : stains);
            // The one that is shown carries the speed of the blow.
            EXPECT_GT(limb->bone->bone->Color.a, 0.0f) << name;
        }
    }
    // Several limbs touch the floor in one landing, yet the whole character gets one stain, one
    // bruise and one sound.
    EXPECT_EQ(stains, 1);
    EXPECT_EQ(bruises, 1);
    EXPECT_EQ(CountNamed<Game::Audio::SoundEmitter>("flesh_hit"), 1);
}

TEST_F(BloodTest, TheSoundsOfTheHeldCharacterStayOutOfTheCrowd) {
    const Figure held = Stand(0.0f);
    const Figure other = Stand(3.0f);
    Play().Down(0, held.Position());
    Play().Wait(1.0f);

    const auto play = [](Ref<Flesh> owner) {
        const auto emitter =
            Game::Audio::SoundManager::Instance()->PlayAt(content::FindSound("bodies/tear"), {}, owner);
        // An odd volume that is easy to recognise later: whatever still has 0.123 was left alone.
        emitter->Init(0.123f);
        return emitter->Source;
    };
    const auto own = play(held.Limb("Head"));
    const auto ownerless = play(nullptr);
    const auto bystander = play(other.Limb("Head"));
    // One more sound of the same clip, after the three that are measured. The held character's and
    // the ownerless one have to keep their volume through it, while the bystander's ends up at 1.
    play(nullptr);
    EXPECT_EQ(own->Volume, 0.123f);
    EXPECT_EQ(ownerless->Volume, 0.123f);
    EXPECT_EQ(bystander->Volume, 1.0f);
}

}  // namespace
