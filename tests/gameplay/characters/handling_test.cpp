/*
 * Plays through picking a character up with one finger, dragging, throwing and slamming it, and
 * through the fear that a held blade causes in it. HandlingTest keeps one Figure that Spawn
 * replaces, and Grab takes hold of one of its limbs, so Spawn has to run first. The finger that
 * Grab presses stays down until the test lifts it. FearTest builds on this with a knife and a
 * reference to the controller that tells whether the character is afraid.
 */
#include "content/items/draw_order.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/fear/scary_controller.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

namespace {

using Game::Core::DamageCause::kImpact;

constexpr int kFinger = 0;
constexpr float kFloorY = -4.0f;

class HandlingTest : public GameTest {
protected:
    // In place of the last one.
    void Spawn() {
        Play().PlaceCamera({0, 4}, 12);
        // The old character is destroyed before the new one is placed, so the two never push each
        // other apart in the same spot.
        engine::DestroyNow(figure.Root);
        figure = Figure::Place({0, -2.9f});
        Play().Wait(0.5f);
    }

    // The limbs overlap, so the one that is wanted is first drawn over the others.
    void Grab(const char* name) {
        const Ref<Flesh> limb = figure.Limb(name);
        limb->Get<engine::SpriteRenderer>()->SortingOrder = content::DrawOrder::kGuns;
        Play().Down(kFinger, limb->Col->Bounds().Center());
        // A failed ASSERT leaves only Grab, not the test that called it, and it is also the reason
        // why Grab returns void.
        ASSERT_TRUE(limb->IsHitByHand());
    }

    bool StandsWithin(float seconds) {
        return Play().WaitUntil([this] { return figure.IsStanding(); }, seconds);
    }

    Figure figure;
};

TEST_F(HandlingTest, DraggingByAnyLimbAndThrowingTearsNothing) {
    for (int seed = 1; seed <= 10; ++seed) {
        // The seed is changed between Quit and the Play inside Spawn, so that the next game starts
        // with it.
        Quit();
        options.Game.Seed = seed;
        for (const char* limb : kLimbNames) {
            SCOPED_TRACE(fmt::format("{} with seed {}", limb, seed));
            Spawn();
            Grab(limb);
            Vec2 finger{};
            for (int i = 0; i < 4; ++i) {
                finger = {Random::Range(-3.0f, 3.0f), Random::Range(-2.0f, 3.0f)};
                Play().Move(kFinger, finger, 0.35f);
            }
            EXPECT_FALSE(figure.Balance("Body")->IsEnabled());
            // The throw: 3 units in 0.2 seconds, so 15 units a second, in a direction from 0 to
            // 180 degrees and therefore never downwards.
            Play().Move(kFinger, finger + engine::DirectionOf(Random::Range(0.0f, 180.0f)) * 3.0f, 0.2f);
            Play().Up(kFinger);
            EXPECT_TRUE(StandsWithin(8));
            EXPECT_TRUE(figure.IsWhole());
        }
    }
}

TEST_F(HandlingTest, AHardSlamMaims) {
    for (const char* limb : kLimbNames) {
        // On a clean floor: what the last one spilled would cushion it.
        Quit();
        Spawn();
        Grab(limb);
        Play().Move(kFinger, {0, 8}, 0.8f);
        Play().Wait(0.5f);
        // From y 8 down to -5 is 13 units in 0.2 seconds, about 65 units a second. The target lies
        // one unit below the floor's top at -4, so the finger is still pulling down when the
        // character hits it.
        Play().Move(kFinger, {1, -5}, 0.2f);
        Play().Up(kFinger);
        Play().Wait(1);
        EXPECT_FALSE(figure.IsWhole()) << limb;
    }
}

TEST_F(HandlingTest, ItGetsUpAgainWhenTheLimbThatWasHeldIsDestroyed) {
    Spawn();
    Grab("Front Hand");
    Play().Move(kFinger, {1, -2}, 0.5f);
    // The finger is never lifted in this test: the loss of the limb alone has to end the hold.
    figure.Limb("Front Hand")->Health->ApplyDamage({1000, {}, {}, kImpact, {}});
    Play().Wait(0.5f);
    EXPECT_TRUE(StandsWithin(4));
}

TEST_F(HandlingTest, CaughtInTheAirAndKilledInTheHandItEndsUpWhollyLimp) {
    Spawn();
    figure.Toss({0, 10}, 0);
    Play().Wait(0.45f);
    Grab("Body");
    figure.Limb("Head")->Health->ApplyDamage({1000, {}, {}, kImpact, {}});
    Play().Wait(0.2f);
    Play().Up(kFinger);
    Play().Wait(0.2f);
    // The front hand was neither held nor hit, so its balance shows that the death reached the
    // whole body.
    EXPECT_FALSE(figure.Balance("Front Hand")->IsEnabled());
}

class FearTest : public HandlingTest {
protected:
    void SetUp() override {
        Spawn();
        // The reference belongs to the figure that this Spawn made. A test that calls Spawn again
        // has to fetch it again too.
        fear = figure.Root->Get<ScaryController>();
        blade = Play().Spawn("Knife", {3, kFloorY + 0.4f});
        Play().Wait(1);
    }

    void HoldBladeAt(float x) {
        // Only the first call presses on the knife. Later ones move the finger that is already
        // down, with x counted from where the character is at that moment.
        if (!Play().IsDown(kFinger)) Play().Down(kFinger, blade->Position());
        Play().Move(kFinger, {figure.Position().x + x, -2.5f}, 0.3f);
        Play().Wait(0.4f);
    }

    Ref<ScaryController> fear;
    Ref<SceneObject> blade;
};

TEST_F(FearTest, AHeldBladeFrightensWhileItIsNear) {
    EXPECT_FALSE(fear->IsScary()) << "a blade that only lies there";
    HoldBladeAt(6);
    EXPECT_FALSE(fear->IsScary());

    HoldBladeAt(3);
    EXPECT_TRUE(fear->fearAudio->IsPlaying());
    EXPECT_GT(fear->sweatParticles->ParticleCount(), 0);
    // Which limb twitches, and how far, is drawn at random.
    const auto twitches = [this] {
        return std::ranges::any_of(kLimbNames, [this](const char* limb) {
            // Wrapped so that a limb at 350 degrees counts as -10 and not as a twitch beyond 30.
            return std::abs(engine::WrapAngle180(figure.Limb(limb)->Body->Angle())) > 30;
        });
    };
    EXPECT_TRUE(Play().WaitUntil(twitches, 10));

    Play().Up(kFinger);
    Play().Frames(2);
    EXPECT_FALSE(fear->IsScary() || fear->sweatParticles->IsEmitting() || fear->fearAudio->IsPlaying());
    // The last twitch may have thrown him down.
    EXPECT_TRUE(StandsWithin(8));
    EXPECT_TRUE(figure.IsWhole());
}

TEST_F(FearTest, SleepSuspendsTheFearAndOnlyAWeaponsWoundEndsIt) {
    HoldBladeAt(3);
    figure.Controller()->TurnOffRagdoll();
    Play().Wait(0.3f);
    EXPECT_FALSE(fear->IsScary());
    figure.Controller()->TurnOnRagdoll();

    // The last field names what dealt the blow. A brick is no weapon, so the fear must survive
    // this wound.
    figure.Limb("Head")->Health->ApplyDamage({1, {}, {}, kImpact, engine::CreateObject("Brick")});
    HoldBladeAt(3);
    EXPECT_TRUE(fear->IsScary());

    Play().Up(kFinger);
    const SceneObject& pistol = Play().Spawn("Pistol", {-3, kFloorY + 0.4f});
    Play().Wait(1);
    Play().Param(pistol, "activate");
    // The brick dealt 1 before, so only more than 1 shows that the pistol has hit.
    ASSERT_TRUE(Play().WaitUntil([this] { return figure.Wounds() > 1; }, 1));
    Play().Param(pistol, "delete");
    ASSERT_TRUE(StandsWithin(4));
    HoldBladeAt(2.5f);
    // Rules out that the fear is missing merely because the blade slipped from the hand or is not
    // taken for a weapon.
    ASSERT_TRUE(fear->IsPlayerHoldingWeapon());
    EXPECT_FALSE(fear->IsScary());
}

}  // namespace
