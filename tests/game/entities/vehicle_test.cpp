/*
 * Measures rams, wheel impacts and rotor strikes as hit points lost by a target. The ram and
 * strike helpers return the loss of a single call, so earlier damage does not add up. Both kinds
 * of attack are limited by a cooldown, which makes the order of calls and waits part of each test.
 */
#include "engine/physics/joint.h"
#include "entity_test.h"
#include "game/entities/vehicles/blade_animation.h"
#include "game/entities/vehicles/car_entity.h"
#include "game/entities/vehicles/helicopter_entity.h"

namespace {

using Game::Core::CarEntity;

class VehicleTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        buggy = Make("Buggy", {0, 20}).Get<CarEntity>();
        // Keeps the buggy from falling away while a test lets time pass.
        buggy->Body->SetGravityScale(0.0f);
    }

    Ref<CarEntity> buggy;
};

TEST_F(VehicleTest, RamsOnlyWhileDrivenAndFastEnoughOncePerColliderInAWhile) {
    const Entity& box = MakeBox({3, 20});
    const auto ram = [&](float speed) {
        const float before = HitPointsLost(box);
        buggy->OnContactBegin(Touch(*buggy, box, speed, {2, 20}));
        return HitPointsLost(box) - before;
    };

    EXPECT_EQ(ram(6.0f), 0.0f) << "idle";
    buggy->IsBeingDriven = true;
    // The least harmful speed lies above 4.9 and not above 6. A ram that is refused starts no
    // cooldown, since the next one hurts at once.
    EXPECT_EQ(ram(4.9f), 0.0f);
    EXPECT_FLOAT_EQ(ram(6.0f), 16.0f);
    EXPECT_EQ(ram(6.0f), 0.0f);
    Play().Wait(0.25f);
    EXPECT_FLOAT_EQ(ram(6.0f), 16.0f);

    const auto& wheel = *buggy->Object().FindChild("Front Wheel")->Get<Entity>();
    // With its health switched on, a loss of zero shows that the buggy spared the wheel, not that
    // the wheel could not be hurt.
    wheel.Health->SetEnabled(true);
    buggy->OnContactBegin(Touch(*buggy, wheel, 20.0f));
    EXPECT_EQ(HitPointsLost(wheel), 0.0f) << "its own part";
}

TEST_F(VehicleTest, AWheelHurtsNothingByImpactUntilItsAxleIsGone) {
    const auto wheel = buggy->Object().FindChild("Front Wheel")->Get<Entity>();
    Play().Frames();
    EXPECT_FALSE(wheel->DealsCollisionDamage);
    engine::DestroyComponent(buggy->wheels.back());
    // The flag follows the joint as frames run, so it is read only after some have passed. The
    // last joint in the list has to be the front wheel's.
    Play().Frames(2);
    EXPECT_TRUE(wheel->DealsCollisionDamage);
}

TEST_F(VehicleTest, ARotorStrikesOnceATenthOfASecondAndNeverItsOwnHelicopter) {
    const auto helicopter = Make("Helicopter", {10, 20}).Get<Game::Core::HelicopterEntity>();
    Game::Core::BladeAnimation& rotor = *helicopter->rotors.front();
    const Entity& first = MakeBox({10, 22});
    const Entity& second = MakeBox({12, 22});
    const auto strike = [&](const Entity& target) {
        const float before = HitPointsLost(target);
        rotor.ApplyDamageToTarget(target.Object(), target.Position(), {});
        return HitPointsLost(target) - before;
    };

    EXPECT_EQ(strike(first), 0.0f) << "standing still";
    rotor.Play();
    EXPECT_FLOAT_EQ(strike(first), 46.0f);
    // The pause belongs to the rotor and not to the target, so striking the first box protects the
    // second.
    EXPECT_EQ(strike(second), 0.0f);
    Play().Wait(0.1f);
    // Sparing its own helicopter starts no pause, so the second box can be struck in the same
    // moment.
    EXPECT_EQ(strike(*helicopter), 0.0f);
    EXPECT_FLOAT_EQ(strike(second), 46.0f);
}

}  // namespace
