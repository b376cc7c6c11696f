/*
 * Puts a whole figure through turning, fading, hits, switching off, tearing, scaling and flipping,
 * and checks what its limbs and pictures show. The fixture starts play, places one figure and
 * waits half a second, so each test begins with a figure that has finished its start. Tests act
 * through the view, the controller or the parameters of a single limb, then let game time run
 * where an effect needs it. Some place a second figure to catch it in its first frames.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/flesh/tearing_flesh.h"
#include "game/characters/ragdoll_parameters.h"
#include "game/effects/blood/bone_effect.h"
#include "game/effects/masks/sprite_mask_controller.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

namespace {

using Game::Core::RagdollParameters;

class CharacterTest : public GameTest {
protected:
    void SetUp() override {
        Play();
        figure = Figure::Place({0, -2.98f});
        Play().Wait(0.5f);
    }

    // Each limb carries its own parameters component, but a change made through one acts on the
    // whole figure. The tests therefore set a value on one limb and read or undo it on another.
    Ref<RagdollParameters> Parameters(const char* limb) const { return figure.Limb(limb)->Get<RagdollParameters>(); }
    Ref<engine::SpriteRenderer> Picture(const char* name) const {
        return figure.Root->FindDescendant(name)->Get<engine::SpriteRenderer>();
    }

    Figure figure;
};

TEST_F(CharacterTest, FlipAnnouncesBeforeItTurnsAndTheOthersAfter) {
    const Ref<CharacterView> view = figure.View();
    std::vector<bool> facings;
    const auto record = [&](Ref<CharacterView> flipped) { facings.push_back(flipped->IsRight()); };
    view->Flipped.Add(record);
    view->FlippedLeft.Add(record);
    view->FlippedRight.Add(record);

    view->Flip();
    view->FLipLeft();
    view->FlipRight();
    view->UpdateLeft();
    // The figure starts facing right. Flip records true because it announces before turning left;
    // FLipLeft then records false and FlipRight true, both after the turn. FLipLeft announces
    // although the figure already faces left, and UpdateLeft turns it without announcing, so there
    // are three entries for four calls.
    EXPECT_EQ(facings, (std::vector{true, false, true}));
    EXPECT_FALSE(view->IsRight());
}

TEST_F(CharacterTest, FadesFromItsLastPartialAlphaOrElseFromNothing) {
    // The rounds build on each other. The second starts from the 0.5 where the first ended; the
    // third starts from 0, because the full alpha left by the second is not a partial one.
    for (const auto& [from, to] : {std::pair{0.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 1.0f}}) {
        figure.View()->Appear(to);
        Play().Wait(0.08f);
        // The alpha must still be exactly the starting one after 0.08 seconds. It is about halfway
        // after 0.2 and exactly at its goal after 0.4.
        EXPECT_EQ(Picture("Head")->Color.a, from);
        Play().Wait(0.12f);
        EXPECT_NEAR(Picture("Head")->Color.a, (from + to) / 2, 0.15f);
        Play().Wait(0.2f);
        EXPECT_EQ(Picture("Back Leg")->Color.a, to);
    }
}

TEST_F(CharacterTest, OnlyHitsOnTheNearLimbsSilenceTheNextOnes) {
    figure.Controller()->_hitSoundCooldown = 0.2f;
    const auto hit = [&](const char* name) {
        const Ref<Flesh> limb = figure.Limb(name);
        limb->PlayHitFX(limb->Position(), 0, 20, limb->Col);
        return figure.Controller()->hitSoundCooldownNow;
    };
    EXPECT_LT(hit("Back Leg"), 0);
    EXPECT_FLOAT_EQ(hit("Head"), 0.2f);
    // Takes about 0.05 off the running 0.2. A silenced hit leaves the rest as it is, while a hit
    // that sounds sets the cooldown back to 0.2, which is how the two are told apart below.
    Play().Wait(0.05f);
    EXPECT_LT(hit("Front Hand"), 0.2f);

    engine::DestroyComponentNow(figure.Balance("Front Hand")->hinge);
    EXPECT_FLOAT_EQ(hit("Front Hand"), 0.2f) << "a severed limb is never silenced";
}

// As the recorder does to a character that did not exist yet at the time it shows.
TEST_F(CharacterTest, WhatItWasShowingOrWaitingForIsOverWhenItIsSwitchedOffAndBack) {
    const auto switchOffAndBack = [this](const Figure& character) {
        character.Root->SetActive(false);
        Play().Frames(2);
        character.Root->SetActive(true);
    };
    const Ref<BoneEffect> bone = figure.Limb("Head")->GetInChildren<BoneEffect>();
    // Both colors are read before the effect starts, since these are the ones it has to return to.
    const Color skin = bone->flesh->Color;
    const Color hidden = bone->bone->Color;
    bone->Play();
    Play().Wait(0.1f);
    // Makes sure the effect is under way. Without this the color checks at the end would also pass
    // for an effect that never began.
    ASSERT_NE(bone->flesh->Color, skin);
    // Starts the cooldowns of the controller and the head, so both are still running when the
    // figure is switched off.
    figure.Controller()->Wait();
    figure.Limb("Head")->Wait();
    switchOffAndBack(figure);
    Play().Wait(1.0f);
    EXPECT_TRUE(figure.Controller()->IsCooldownEnded) << "its hit particles";
    EXPECT_TRUE(figure.Limb("Head")->IsCooldownEnded);
    EXPECT_EQ(bone->flesh->Color, skin);
    EXPECT_EQ(bone->bone->Color, hidden);

    const Figure newcomer = Figure::Place({4.0f, -2.98f});
    // No frame runs between placing and switching off, so this figure goes off before its first
    // one. Its bones must end up enabled but fully transparent.
    switchOffAndBack(newcomer);
    for (const auto& each : newcomer.Root->GetAllInChildren<BoneEffect>()) {
        EXPECT_TRUE(each->bone->IsEnabled()) << each->Object().Parent()->Name;
        EXPECT_EQ(each->bone->Color.a, 0.0f);
    }
}

// Its first frames wait for the character to be whole: for its limbs to gather and to take their masks.
TEST_F(CharacterTest, OneSwitchedOffInItsFirstFramesFinishesItsStartOnceItIsBack) {
    const Figure newcomer = Figure::Place({4.0f, -2.98f});
    // One frame lets the start begin without finishing, and the three frames switched off fall in
    // the middle of it.
    Play().Frames(1);
    newcomer.Root->SetActive(false);
    Play().Frames(3);
    newcomer.Root->SetActive(true);
    Play().Wait(0.5f);
    EXPECT_FALSE(newcomer.Controller()->GetAllEntities().empty());
    for (const char* limb : kLimbNames) {
        EXPECT_GT(SpriteMaskController::StencilIdOf(newcomer.Limb(limb)->Get<engine::SpriteRenderer>()), 0) << limb;
    }
}

TEST_F(CharacterTest, ATornJointBleedsAtBothEndsOnce) {
    // Counted before the tear, because the two watchers at the ends of the torn joint remove
    // themselves from the figure and the others must stay.
    const std::size_t watched = figure.Root->GetAllInChildren<TearingFlesh>().size();
    engine::DestroyComponentNow(figure.Balance("Front Hand")->hinge);
    Play().Wait(0.1f);

    std::vector<std::string> bleeding;
    for (const auto& blood : figure.Root->GetAllInChildren<engine::ParticleSystem>()) {
        if (blood->ParticleCount() > 0) bleeding.push_back(blood->Object().Parent()->Name);
    }
    // A limb with two bleeding systems would be listed twice, so the comparison also proves that
    // each end bleeds from just one.
    EXPECT_EQ(bleeding, (std::vector<std::string>{"Body", "Front Hand"}));
    EXPECT_EQ(figure.Root->GetAllInChildren<TearingFlesh>().size(), watched - 2);
}

TEST_F(CharacterTest, ScalingLiftsItByAShareOfItsHeightAndShowsOnEveryLimb) {
    for (const auto& [scale, factor] : {std::pair{3.0f, 0.05f}, {2.0f, 0.08f}, {1.5f, 0.1f}, {0.6f, 0.1f}}) {
        // Each round needs a fresh figure, so that height and soles are measured at scale 1. No
        // frame runs until the checks are done, so falling has no part in the difference.
        engine::DestroyNow(figure.Root);
        figure = Figure::Place({0, 5});
        const float height = Picture("Head")->Bounds().Max.y - Picture("Back Leg")->Bounds().Min.y;
        const float soles = figure.Bounds().Min.y;

        Parameters("Head")->Set("scale", scale);
        // With a height of 2, scale 3 lifts the soles by (3 - 1) * 2 * 0.05 = 0.2. Scale 0.6 gives
        // (0.6 - 1) * 2 * 0.1 = -0.08, so a shrunken figure is lowered.
        EXPECT_NEAR(figure.Bounds().Min.y - soles, (scale - 1) * height * factor, 0.02f);
        EXPECT_NEAR(figure.Bounds().Size().y, 2 * scale, 0.1f);
        float shown = 0;
        Parameters("Back Leg")->Get("scale", shown);
        EXPECT_EQ(shown, scale);
    }
}

TEST_F(CharacterTest, AnyLimbUndoesTheFlipThatAnotherMade) {
    Picture("Smile")->Object().SetActive(true);
    Parameters("Head")->Press("flip h");
    Play().Frames();
    for (const char* name : {"Body", "Back Leg", "Bone", "Smile"}) EXPECT_TRUE(Picture(name)->FlipX) << name;
    // The flip mirrors places as well as pictures: the smile has to move to the other side of the
    // head.
    EXPECT_LT(Picture("Smile")->Position().x, Picture("Head")->Position().x);
    Parameters("Front Leg")->Press("flip h");
    EXPECT_FALSE(Picture("Head")->FlipX);

    Parameters("Head")->Press("flip v");
    EXPECT_LT(figure.Limb("Head")->Position().y, figure.Limb("Front Leg")->Position().y);
    // While upside down, the limbs hang under an extra object. Undoing the flip must remove it,
    // put each limb back directly under the root and leave no negative or drifted scale behind.
    EXPECT_EQ(figure.Limb("Head")->Object().Parent()->Name, "RagdollCenter");
    Parameters("Front Leg")->Press("flip v");
    EXPECT_FALSE(figure.Root->FindDescendant("RagdollCenter"));
    for (const char* name : kLimbNames) {
        EXPECT_EQ(figure.Limb(name)->Object().Parent(), figure.Root);
        EXPECT_NEAR(figure.Limb(name)->Object().LocalScale().y, 1, 1e-4f);
    }
}

}  // namespace
