/*
 * Arms figures and checks how they hold what they were given: the handle at the grip's weapon
 * point, the weapon pointing outward on either side, and the arm following when a finger drags the
 * weapon. PickUpAiController supplies the grip, whose Balance() is the arm that the tests measure.
 * The first two tests call Quit at the head of each pass, so no figure or weapon is left over from
 * the pass before.
 */
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/weapons/guns/bullet_entity_2d.h"
#include "game/weapons/guns/gun_entity_2d.h"
#include "war_test.h"

namespace {

using Game::Core::PhysicalEntity2D;

class WeaponsInHandsTest : public WarTest {
protected:
    static Ref<ActiveWeaponPoint> GripOf(Ref<PhysicalEntity2D> weapon) {
        return PickUpAiController::Instance()->GripOf(weapon);
    }
};

TEST_F(WeaponsInHandsTest, EachWeaponIsHeldByItsHandleAndPointsAwayOnEitherSide) {
    std::vector<const char*> weapons(std::begin(kMeleeWeapons), std::end(kMeleeWeapons));
    weapons.insert(weapons.end(), std::begin(kGuns), std::end(kGuns));
    for (const char* item : weapons) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} on side {}", item, side));
            Quit();
            const Figure fighter = Fighter("Worker", 0.0f);
            const Ref<PhysicalEntity2D> weapon = Arm(fighter, item, side);
            ASSERT_TRUE(weapon);
            const Ref<ActiveWeaponPoint> grip = GripOf(weapon);
            ASSERT_TRUE(grip);
            // Read once the weapon is in hand, so the comparison at the end shows whether holding
            // it for half a second hurts the holder.
            const float wounds = fighter.Wounds();
            Play().Wait(0.5f);

            EXPECT_TRUE(IsNear(Handle(weapon->Object()), grip->Balance()->weaponPoint->Position(), 0.1f));
            // Multiplying by side lets one bound serve both directions. On side -1 a weapon
            // pointing to x = -0.8 gives 0.8 and passes, while one pointing to x = 0.8 gives -0.8
            // and fails.
            EXPECT_GT(Pointing(weapon->Object()).x * side, 0.3f);
            EXPECT_EQ(fighter.View()->IsRight(), side > 0.0f);
            EXPECT_EQ(fighter.Wounds(), wounds);
        }
    }
}

TEST_F(WeaponsInHandsTest, DraggingAHeldWeaponPosesTheArm) {
    for (const char* item : {"Sword", "Carbine"}) {
        SCOPED_TRACE(item);
        Quit();
        const Figure fighter = Fighter("Worker", 0.0f);
        const Ref<PhysicalEntity2D> weapon = Arm(fighter, item, 1.0f);
        ASSERT_TRUE(weapon);
        const Ref<ActiveWeaponPoint> grip = GripOf(weapon);
        const Ref<RagdollBalance> arm = grip->Balance();
        const float taken = arm->rb->Angle();

        // Away from the fist, which lies over the handle.
        const SceneObject& held = weapon->Object();
        // The point 0.6 along the weapon may lie off its outline, so ClosestPoint brings it back
        // onto the collider and the finger is sure to land on the weapon.
        Play().Down(kFinger, held.Get<engine::Collider>()->ClosestPoint(Handle(held) + Pointing(held) * 0.6f));
        Play().Move(kFinger, fighter.Position() + Vec2(0.2f, 1.4f), 0.5f);
        Play().Wait(0.3f);
        EXPECT_FALSE(arm->IsEnabled());
        const float posed = arm->rb->Angle();
        EXPECT_GT(std::abs(engine::DeltaAngle(taken, posed)), 20.0f);

        Play().Up(kFinger);
        Play().Wait(1.0f);
        EXPECT_TRUE(arm->IsEnabled());
        // Measured from the dragged pose, not from the first one. The drag turned the arm by more
        // than 20 degrees and it may drift by less than 15, so it can't have gone back to where it
        // started.
        EXPECT_LT(std::abs(engine::DeltaAngle(posed, arm->rb->Angle())), 15.0f);
        EXPECT_EQ(Holder(weapon), fighter.View());
    }
}

// Only whoever handles the weapon mirrors it: a character that turns to its weapon or to its enemy keeps its own
// picture.
TEST_F(WeaponsInHandsTest, TurningToTheWeaponOrTheEnemyMirrorsNoLimb) {
    const Figure armed = Fighter("Worker", 0.0f);
    const Ref<PhysicalEntity2D> knife = Arm(armed, "Knife", -1.0f);
    ASSERT_TRUE(knife);
    const Figure unarmed = Fighter("Ranger", 5.0f);
    const auto expectNoLimbMirrored = [](const Figure& figure) {
        for (const char* name : kLimbNames)
            EXPECT_FALSE(figure.Limb(name)->Get<engine::SpriteRenderer>()->FlipX) << name;
    };
    Play().Wait(0.5f);
    EXPECT_FALSE(armed.View()->IsRight());
    EXPECT_TRUE(knife->Get<engine::SpriteRenderer>()->FlipX);
    expectNoLimbMirrored(armed);

    ToggleWar();
    // The unarmed one has its enemy on its left and goes for it.
    Play().Wait(1.0f);
    ASSERT_TRUE(IsWar());
    // It was spawned at x = 5, so it must have covered more than half a unit before its limbs are
    // checked.
    EXPECT_LT(unarmed.Position().x, 4.5f);
    expectNoLimbMirrored(unarmed);
    expectNoLimbMirrored(armed);
}

}  // namespace
