/*
 * Injects a character with each kind of syringe and checks the effect, the look of the liquid and
 * what becomes of the syringe. SetUp provides the victim, and Inject brings a full syringe, stabs
 * with it and expects it to end up used and empty. Inject leaves the syringe stuck for tests that
 * still need it, while Dose deletes it to make room for another. Several effects are tested with a
 * second dose, which may undo, strengthen or enlarge what the first one did.
 */
#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/syringes/dublicate_syringe.h"
#include "game/weapons/syringes/dublicated_character_view.h"
#include "game/weapons/syringes/seizure_syringe.h"
#include "gameplay/weapons/stabbing_test.h"

namespace {

using enum ToolEntity::ToolState;

class SyringesTest : public StabbingTest {
protected:
    void SetUp() override { SpawnVictim(); }

    // The liquid is a child that shrinks along its length, so a scale of exactly zero means that
    // nothing is left.
    static bool LooksEmpty(const SceneObject& syringe) { return syringe.FindChild("Liquid")->LocalScale().x == 0.0f; }

    Ref<SyringeEntity2D> Inject(std::string_view name) {
        const auto syringe = SpawnTool(name).As<SyringeEntity2D>();
        EXPECT_FALSE(LooksEmpty(syringe->Object()));
        Stab(*syringe);
        EXPECT_TRUE(syringe->injectionConsumed && LooksEmpty(syringe->Object())) << name;
        return syringe;
    }

    // Leaves no syringe in the way of the next.
    void Dose(std::string_view name) { Play().Param(Inject(name)->Object(), "delete"); }

    // Leaves the finger down with the victim hanging at a height of 2, so the caller decides
    // whether it is dropped or deleted there.
    void LiftVictim() {
        Play().Down(kFinger, victim.Limb("Head")->Position());
        Play().Move(kFinger, {victim.Position().x, 2.0f}, 1.0f);
        Play().Wait(0.3f);
    }

    // Copies are told from the original by the extra DublicatedCharacterView on their object, so
    // the victim itself isn't in the list.
    std::vector<Figure> Twins() const {
        std::vector<Figure> twins;
        for (const auto& view : engine::FindAll<CharacterView>()) {
            if (view->Get<DublicatedCharacterView>()) twins.push_back({view->Object()});
        }
        return twins;
    }
};

TEST_F(SyringesTest, ASyringeInjectsOnceAndThenBouncesOff) {
    const auto smile = victim.Root->FindDescendant("Smile");
    const auto syringe = Inject("Smile Syringe");
    EXPECT_TRUE(smile->IsActive());
    EXPECT_EQ(victim.Wounds(), 0.0f);

    PullOut(*syringe);
    // The finger still holds the syringe after PullOut, so this pushes the used one at the victim
    // again. The smile must keep its scale of 1, while the fresh syringe below raises it to 1.25.
    Play().Move(kFinger, victim.Position(), 0.5f);
    Play().Wait(0.3f);
    Play().Up(kFinger);
    EXPECT_EQ(syringe->state, Free);
    EXPECT_FLOAT_EQ(smile->LocalScale().x, 1.0f);

    Play().Param(syringe->Object(), "delete");
    Dose("Smile Syringe");
    EXPECT_FLOAT_EQ(smile->LocalScale().x, 1.25f);
}

// Texels of a liquid, counted from its top left, and the colours that the room shows them in: the liquid's own
// shades, and marks in white or cream, which no tint of the liquid's hue could give.
TEST_F(SyringesTest, InTheRoomALiquidShowsItsOwnShadesAndItsMarks) {
    struct Texel {
        glm::ivec2 fromTopLeft;
        std::uint32_t rgb;
    };
    const std::pair<const char*, std::vector<Texel>> kLooks[] = {
        {"Twin Syringe", {{{3, 0}, 0xffffff}, {{5, 1}, 0x55a6e8}, {{0, 3}, 0x3563b5}}},
        {"Growth Syringe", {{{5, 3}, 0xffffff}, {{1, 2}, 0x79b548}, {{0, 3}, 0x3f8a42}}},
        {"Seizure Syringe", {{{0, 0}, 0xf9edc4}, {{0, 1}, 0xffd94a}, {{5, 3}, 0xd9681f}}},
        {"Sleep Syringe", {{{5, 1}, 0xffffff}, {{0, 1}, 0x6f3fa3}, {{0, 3}, 0x3b2559}}},
        {"Smile Syringe", {{{4, 0}, 0x6e1f33}, {{0, 3}, 0xc9567f}, {{0, 0}, 0xf59ab0}}},
    };
    constexpr Vec2 kLiquidTexels{10.0f, 4.0f};
    for (const auto& [name, texels] : kLooks) {
        SCOPED_TRACE(name);
        SceneObject& liquid = *SpawnTool(name)->Object().FindChild("Liquid");
        Play().PlaceCamera(liquid.Position(), 1.0f);
        const engine::Bitmap picture = Play().Picture();
        for (const auto& [texel, rgb] : texels) {
            // The liquid hangs from the middle of its right edge.
            const Vec2 fromEdge{texel.x + 0.5f - kLiquidTexels.x, kLiquidTexels.y / 2 - texel.y - 0.5f};
            const glm::ivec2 pixel(Play().PixelOf(liquid.TransformPoint(fromEdge / engine::kSpritePixelsPerUnit)));
            const Color shown = picture.At(pixel.x, pixel.y).ToColor();
            const Color wanted = Color::Hex(rgb);
            EXPECT_NEAR(shown.r, wanted.r, 0.01f) << texel.x << ", " << texel.y;
            EXPECT_NEAR(shown.g, wanted.g, 0.01f) << texel.x << ", " << texel.y;
            EXPECT_NEAR(shown.b, wanted.b, 0.01f) << texel.x << ", " << texel.y;
        }
        // Deletes the whole syringe through its root, since the next one is spawned at the same
        // place.
        Play().Param(liquid.Root(), "delete");
    }
}

TEST_F(SyringesTest, ASyringeThatSpinsBouncesOff) {
    const auto syringe = SpawnTool("Smile Syringe").As<SyringeEntity2D>();
    const auto chest = victim.Limb("Body")->Col;
    EXPECT_TRUE(syringe->CanPenetrate(chest));
    // Ten percent over the limit and with a negative sign, so the check has to go by the size of
    // the spin, whichever way it turns. The call before it shows that the same chest is accepted
    // at rest.
    syringe->Body->SetAngularVelocity(-1.1f * syringe->maxPenetrationAngularSpeed);
    EXPECT_FALSE(syringe->CanPenetrate(chest));
}

TEST_F(SyringesTest, ASecondRainbowUndoesTheFirst) {
    const auto head = victim.Limb("Head")->Get<engine::SpriteRenderer>();
    Play().Wait(0.5f);
    // Kept from before the first dose, since the second must bring back this very material and
    // layer.
    const auto material = head->Material;
    const engine::Layer layer = head->Object().Layer();

    Dose("Rainbow Syringe Variant");
    for (const char* name : kLimbNames) {
        EXPECT_EQ(victim.Limb(name)->Get<engine::SpriteRenderer>()->Material->Shader().Name, "Sprites/RainbowPulse");
        EXPECT_EQ(engine::Layers::NameOf(victim.Limb(name)->Object().Layer()), "Bloom");
    }
    Dose("Rainbow Syringe Variant");
    EXPECT_EQ(head->Material, material);
    EXPECT_EQ(head->Object().Layer(), layer);
}

TEST_F(SyringesTest, ASecondSleepInjectionWakesTheSleeper) {
    Dose("Sleep Syringe");
    EXPECT_TRUE(victim.View()->IsSleeping);
    EXPECT_TRUE(Play().WaitUntil([this] { return !victim.IsUpright(); }, 5.0f));
    // Gives the fallen body time to settle, because the next syringe is aimed at the position it
    // has then.
    Play().Wait(2.0f);

    Dose("Sleep Syringe");
    EXPECT_FALSE(victim.View()->IsSleeping);
    EXPECT_TRUE(Play().WaitUntil([this] { return victim.IsStanding(); }, 5.0f));
}

TEST_F(SyringesTest, GrowthEnlargesOnlyThePiercedLimb) {
    // Uses Inject and not Dose, because the target has to be read while the syringe is still stuck
    // in the limb.
    const auto pierced = Inject("Growth Syringe")->CurrentTarget();
    for (const char* name : kLimbNames) {
        const auto limb = victim.Limb(name);
        EXPECT_EQ(limb->Object().LocalScale(), Vec2(limb == pierced ? 1.2f : 1.0f)) << name;
    }
    EXPECT_TRUE(victim.IsWhole());
}

TEST_F(SyringesTest, SeizuresTwitchTheLimbsAndGrowWithEachDose) {
    Dose("Seizure Syringe");
    const auto hand = victim.Limb("Front Hand");
    EXPECT_TRUE(Play().WaitUntil([&hand] { return std::abs(hand->Body->Angle()) > 30.0f; }, 10.0f));

    Dose("Seizure Syringe");
    const auto twitches = hand->Object().GetAll<SeizureTwitch>();
    // The second dose must strengthen the twitch that is already on the hand, so there is one
    // component with strength 1.2 and not two side by side.
    ASSERT_EQ(twitches.size(), 1U);
    EXPECT_FLOAT_EQ(twitches.front()->Strength(), 1.2f);
    Play().Wait(10.0f);
    EXPECT_TRUE(victim.IsWhole());
}

TEST_F(SyringesTest, TheTwinSyringeCopiesItsVictimAndItselfEmpty) {
    const auto syringe = Inject("Twin Syringe");
    ASSERT_EQ(Twins().size(), 1U);
    EXPECT_TRUE(Play().WaitUntil([this] { return Twins().front().IsStanding(); }, 3.0f));

    const auto syringes = engine::FindAll<DublicateSyringe>();
    // The one that was used and its copy. The copy is taken from the end of the list and must come
    // out empty, so stabbing with it below may not add a second twin.
    ASSERT_EQ(syringes.size(), 2U);
    EXPECT_TRUE(LooksEmpty(syringes.back()->Object()));

    Play().Param(syringe->Object(), "delete");
    Stab(*syringes.back());
    EXPECT_EQ(Twins().size(), 1U);
}

// A twin drawn close by would stand in its victim, or on the syringe stuck in it, and the two would knock each other
// over. The draws depend on the seed; by the wall the twin has room on one side only.
TEST_F(SyringesTest, ATwinAppearsBesideItsVictimAndInsideTheRoom) {
    for (const float x : {2.0f, 29.0f}) {
        for (int seed = 1; seed <= 4; ++seed) {
            // Set before SpawnVictim, whose Quit starts the new game that is to use this seed.
            options.Game.Seed = seed;
            SpawnVictim();
            for (const char* name : kLimbNames) {
                SceneObject& limb = victim.Limb(name)->Object();
                // SpawnVictim puts the victim at x = 2, so each limb is shifted by the same amount
                // to keep the pose: by nothing for 2 and by 27 for 29.
                limb.SetPosition(limb.Position() + Vec2(x - 2.0f, 0.0f));
            }
            Inject("Twin Syringe");
            ASSERT_EQ(Twins().size(), 1U);
            const Figure twin = Twins().front();
            const float apart = std::abs(twin.Position().x - victim.Position().x);
            // With the victim at 29, a twin on its right would need x > 30.5 to be 1.5 away, which
            // the bound of 29.6 rules out, so it has to stand on the left.
            EXPECT_TRUE(apart > 1.5f && apart < 5.5f && twin.Position().x < 29.6f) << x << " seed " << seed;
            EXPECT_TRUE(Play().WaitUntil([&twin] { return twin.IsWhole() && twin.IsStanding(); }, 3.0f))
                << x << " seed " << seed;
        }
    }
}

TEST_F(SyringesTest, StuckSyringesAreHiddenFromRaysUntilTheirCarriedVictimLands) {
    const Ref<SceneObject> syringe = Inject("Smile Syringe")->Object();
    LiftVictim();
    Play().Up(kFinger);
    // Only a few frames after the release, so the victim is still in the air and the syringe must
    // still be hidden.
    Play().Frames(5);
    EXPECT_EQ(syringe->Layer(), engine::Layers::kIgnoreRaycast);
    Play().Wait(3.0f);
    EXPECT_EQ(syringe->Layer(), engine::Layers::kDefault);
    // This child has to stay hidden from rays after the landing, so restoring the syringe's layer
    // must not reach down to it.
    EXPECT_EQ(syringe->FindChild("Clearance")->Layer(), engine::Layers::kIgnoreRaycast);
}

TEST_F(SyringesTest, AVictimThatIsDeletedInTheAirLeavesItsSyringesWithinReach) {
    const Ref<SceneObject> syringe = Inject("Smile Syringe")->Object();
    LiftVictim();
    // Makes sure that the syringe is hidden first, or the check at the end would pass without
    // anything having been restored.
    ASSERT_EQ(syringe->Layer(), engine::Layers::kIgnoreRaycast);
    // The victim goes while the finger still holds it up, so there is no landing that could bring
    // the layer back.
    engine::Destroy(victim.Root);
    Play().Frames(3);
    EXPECT_EQ(syringe->Layer(), engine::Layers::kDefault);
}

}  // namespace
