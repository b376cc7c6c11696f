/*
 * Checks when the war button is shown and that ending the war also reaches a fighter lying limp.
 * The button story adds and kills fighters while the button is still changing size, and reads the
 * outcome a second later. The limp story keeps a strict order: the gunner goes down during the
 * war, the war is switched off, and he gets up after that.
 */
#include "engine/ui/ui.h"
#include "game/war_ai/war/war_button.h"
#include "game/weapons/guns/gun_entity_2d.h"
#include "war_test.h"

namespace {

class WarSwitchTest : public WarTest {
protected:
    static bool IsButtonShown() { return engine::Find<WarButton>()->_button->Object().IsActive(); }

    // The scale tells how far the button's animation has come, with 1 as full size.
    static float ButtonScale() { return engine::Find<WarButton>()->_button->Object().LocalScale().x; }

    static void Kill(const Figure& figure) { Hurt(*figure.Limb("Head"), 1e4f); }
};

// Whichever comes last wins, also while the other still plays.
TEST_F(WarSwitchTest, TheButtonShowsWhileTwoLiveEvenWhenTheCountChangesDuringItsAnimation) {
    const Figure first = Fighter("Worker", -3.0f);
    Play().Wait(0.5f);
    EXPECT_FALSE(IsButtonShown());

    // Placed at once, so that the button's animations can be caught halfway.
    const Figure second = Figure::Place({3.0f, kFloor + 1.1f}, "Ranger");
    Play().Frames(5);
    // A scale strictly between hidden and full proves that the appearance is still running, so the
    // kill really interrupts it.
    ASSERT_GT(ButtonScale(), 0.0f);
    ASSERT_LT(ButtonScale(), 0.99f);
    Kill(second);
    Play().Wait(1.0f);
    EXPECT_FALSE(IsButtonShown()) << "hidden during its appearance";

    const Figure third = Fighter("Medic", 6.0f);
    Play().Wait(1.0f);
    ASSERT_TRUE(IsButtonShown());
    Kill(third);
    Play().Frames(3);
    // Likewise, the button must have left its full size before the fourth fighter arrives.
    ASSERT_GT(std::abs(ButtonScale() - 1.0f), 0.01f);
    const Figure fourth = Figure::Place({-6.0f, kFloor + 1.1f}, "Knight");
    Play().Wait(1.0f);
    // Two must be alive for the button to be due at all.
    EXPECT_TRUE(first.View()->IsAlive() && fourth.View()->IsAlive());
    EXPECT_TRUE(IsButtonShown()) << "shown during its disappearance";
    EXPECT_NEAR(ButtonScale(), 1.0f, 1e-3f);
}

// A gunner that lies limp when the war ends neither fires nor fights when it gets up.
TEST_F(WarSwitchTest, StoppingTheWarReachesThoseThatLieLimp) {
    const Figure gunner = Fighter("Ranger", -6.0f);
    const Figure first = Fighter("Worker", 4.0f);
    const Figure second = Fighter("Knight", 8.0f);
    const Ref<GunEntity2D> gun = Arm(gunner, "Pistol", 1.0f).As<GunEntity2D>();
    ASSERT_TRUE(gun);

    ToggleWar();
    Play().Wait(0.5f);
    ASSERT_TRUE(gun->isActive);
    gunner.Controller()->TurnOffRagdoll();
    Play().Wait(0.5f);
    ToggleWar();
    ASSERT_FALSE(IsWar());
    Play().Wait(0.5f);
    EXPECT_FALSE(gun->isActive);

    gunner.Controller()->TurnOnRagdoll();
    // Taken as he gets up. Staying within 1 unit of it for three seconds shows that he does not
    // set out for the enemies on his right.
    const float x = gunner.Position().x;
    Play().Wait(3.0f);
    EXPECT_TRUE(first.View()->IsAlive() && second.View()->IsAlive());
    EXPECT_FALSE(gun->isActive);
    EXPECT_NEAR(gunner.Position().x, x, 1.0f);
}

}  // namespace
