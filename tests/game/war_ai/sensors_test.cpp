/*
 * Checks three separate readings: which item volumes a weapon sensor accepts, how much motion a
 * history of positions reports, and at what angle a gun is aimed. The tests build bare scene
 * objects, place or move them by hand, and let frames pass only where the reading depends on time.
 */
#include "game/entities/core/physical_entity_2d.h"
#include "game/war_ai/hands/force_handler.h"
#include "game/war_ai/hands/weapon_zone_trigger_2d.h"
#include "game/war_ai/states/attack_states.h"
#include "support/scene_test.h"

namespace {

using Game::Core::PhysicalEntity2D;

class SensorsTest : public SceneTest {};

TEST_F(SensorsTest, OnlyItemsOfAHandfulAreTaken) {
    struct Case {
        float size;
        bool isTaken;
    };
    // The cases sit just on either side of both limits: 0.1 is already too small, while 0.5 still
    // counts.
    for (const auto& [size, isTaken] : {Case{0.1f, false}, Case{0.11f, true}, Case{0.5f, true}, Case{0.51f, false}}) {
        SCOPED_TRACE(size);
        SceneObject& item = engine::CreateObject("Item");
        item.Add<PhysicalEntity2D>().Volume = size;
        EXPECT_EQ(WeaponSensor::IsCorrectSize(*item.Get<PhysicalEntity2D>()), isTaken);
    }
}

TEST_F(SensorsTest, TheMotionHistoryMeasuresTheLastHalfSecondOfThePath) {
    SceneObject& item = engine::CreateObject("Item");
    const ForceHandler handler(item.Add<PhysicalEntity2D>());
    RunFrames(1);
    EXPECT_EQ(handler.GetVelocity(), 0.0f);

    // 3.6 units a second, over and over again.
    for (int i = 0; i < 60; ++i) {
        item.SetPosition(item.Position() + Vec2(0.06f, 0.0f));
        RunFrames(1);
    }
    // Half a second at 3.6 units a second is a path of 1.8. The tolerance forgives two missing
    // steps of 0.06, but a longer path than the window can hold is refused.
    EXPECT_NEAR(handler.GetVelocity(), 1.8f, 0.15f);
    EXPECT_LE(handler.GetVelocity(), 1.8f);

    RunSeconds(0.6f);
    EXPECT_EQ(handler.GetVelocity(), 0.0f);

    // After a long rest, a step counts from the place of rest for as long as the rest was within the last half second.
    RunSeconds(1.0f);
    item.SetPosition(item.Position() + Vec2(0.0f, 1.0f));
    RunSeconds(0.4f);
    EXPECT_NEAR(handler.GetVelocity(), 1.0f, 1e-5f);
    RunSeconds(0.2f);
    EXPECT_EQ(handler.GetVelocity(), 0.0f);
}

TEST_F(SensorsTest, AGunIsAimedByTheAngleFromTheBodysRightToTheEnemy) {
    SceneObject& from = engine::CreateObject("From");
    SceneObject& to = engine::CreateObject("To");
    struct Case {
        float fromAngle;
        Vec2 enemy;
        float angle;
    };
    for (const auto& [fromAngle, enemy, angle] :
         {Case{0, {3, 0}, 0}, Case{0, {0, 2}, 90}, Case{0, {1, -1}, -45}, Case{90, {1, 0}, -90},
          Case{-30, {-1, 0}, -150}, Case{0, {0, 0}, 0}}) {
        from.SetPose({1, 1}, fromAngle);
        to.SetPosition(Vec2(1, 1) + enemy);
        // Angles are compared round the circle: from -30 to an enemy at 180 is 210, which equals
        // the expected -150.
        EXPECT_NEAR(std::abs(engine::DeltaAngle(RangeAttackWaState::GetAngle(from, to), angle)), 0.0f, 1e-3f)
            << fromAngle << " to (" << enemy.x << ", " << enemy.y << ")";
    }
}

}  // namespace
