/*
 * Checks who may hurt whom with bare hands. Strike passes a made-up contact between one figure's
 * hand and another's head straight to the rule, without simulating the collision, and measures
 * what the victim lost and how fast it was pushed. The test strikes in peace and then in war, with
 * and without a gun.
 */
#include "engine/physics/contact.h"
#include "game/war_ai/blows/damage_ai_conditional.h"
#include "gameplay/war/war_test.h"

namespace {

class BlowsTest : public WarTest {
protected:
    // The attacker's front hand meets the victim's head at 3 units a second; gives the head's loss and the speed that
    // the victim's torso gains away from the attacker.
    static std::pair<float, float> Strike(const Figure& attacker, const Figure& victim) {
        const Ref<Flesh> hand = attacker.Limb("Front Hand");
        const Ref<Flesh> head = victim.Limb("Head");
        const engine::Contact contact{.OwnCollider = hand->Col,
                                      .OtherCollider = head->Col,
                                      .RelativeVelocity = {-3.0f, 0.0f},
                                      .PointCount = 1,
                                      .Points = {{{head->Position(), {1.0f, 0.0f}}}}};
        // Health and speed are read before the blow and reported as differences, because the same
        // victim takes several blows in a row.
        const float hitPoints = head->Health->CurrentHP;
        const float speed = victim.Limb("Body")->Body->Velocity().x;
        DamageAiConditional rule{{}};
        rule.OnKnockback(head, contact, attacker.View(), hand);
        return {hitPoints - head->Health->CurrentHP, victim.Limb("Body")->Body->Velocity().x - speed};
    }
};

TEST_F(BlowsTest, OnlyAFighterWithoutAGunDealsBlowsAndOnlyInWar) {
    const Figure boxer = Fighter("Worker", -4.0f);
    const Figure gunner = Fighter("Knight", -8.0f);
    const Figure victim = Fighter("Ranger", 4.0f);
    // Asserted, since a gunner whose pistol was not attached would be one more boxer and the zeros
    // below would mean nothing.
    ASSERT_TRUE(Arm(gunner, "Pistol", -1.0f));

    // In peace neither figure does harm, so a loss later on is due to the war.
    for (const Figure* attacker : {&boxer, &gunner}) {
        const auto [loss, push] = Strike(*attacker, victim);
        EXPECT_EQ(loss, 0.0f);
        EXPECT_EQ(push, 0.0f);
    }

    ToggleWar();
    Play().Frames(1);
    const auto [loss, push] = Strike(boxer, victim);
    EXPECT_GT(loss, 0.0f);
    EXPECT_GT(push, 0.5f);
    // The boxer has just hurt this victim in the same war, so the zeros here come from the
    // attacker and not from the victim or the contact.
    const auto [gunnerLoss, gunnerPush] = Strike(gunner, victim);
    EXPECT_EQ(gunnerLoss, 0.0f);
    EXPECT_EQ(gunnerPush, 0.0f);
}

}  // namespace
