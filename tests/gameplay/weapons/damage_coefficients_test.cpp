/*
 * Changes the live damage coefficients and checks which weapons follow: a tool rescales its damage
 * whenever Updated is raised, while a gun keeps the value it got when it spawned.
 */
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/blades/tool_entity.h"
#include "game/weapons/blades/tool_extra_damage.h"
#include "game/weapons/guns/gun_entity_2d.h"
#include "support/game/game_test.h"

namespace {

using DamageCoefficientsTest = GameTest;

TEST_F(DamageCoefficientsTest, AToolFollowsEveryUpdateAndComesBackFromZero) {
    const auto tool = Play().Spawn("Hatchet", {0.0f, -3.0f}).Get<ToolEntity>();
    const auto extra = tool->Get<ToolExtraDamage>();
    const float usual = tool->penetrationBaseDamage;
    const float usualExtra = extra->baseDamage;
    ASSERT_GT(usual * usualExtra, 0.0f);
    // A tool is spawned and deleted first, so that the updates below are raised with one tool
    // already gone.
    Play().Param(Play().Spawn("Knife", {3.0f, -3.0f}), "delete");
    Play().Frames(1);

    // Zero comes before one on purpose. A usual damage of 10 must go 20, 30, 0, 10, while scaling
    // the current value each time would give 20, 60, 0, 0.
    for (const float coefficient : {2.0f, 3.0f, 0.0f, 1.0f}) {
        LiveConfig().ToolDamageCoefficient = coefficient;
        LiveConfig().ToolExtraDamageCoefficient = coefficient * 2.0f;
        GlobalConfigController::Instance()->Updated.Raise();
        EXPECT_FLOAT_EQ(tool->penetrationBaseDamage, usual * coefficient);
        EXPECT_FLOAT_EQ(extra->baseDamage, usualExtra * coefficient * 2.0f);
    }
}

TEST_F(DamageCoefficientsTest, AGunKeepsTheCoefficientOfItsSpawn) {
    const auto spawn = [this](float x) { return Play().Spawn("Pistol", {x, -3.0f}).Get<GunEntity2D>(); };
    const float usual = spawn(-3.0f)->bulletDamage;
    LiveConfig().GunsDamageCoefficient = 2.0f;
    const auto doubled = spawn(0.0f);
    LiveConfig().GunsDamageCoefficient = 1.0f;
    // With the coefficient back at 1, a gun that listened to updates would lose its doubled damage
    // here.
    GlobalConfigController::Instance()->Updated.Raise();

    EXPECT_EQ(doubled->bulletDamage, usual * 2.0f);
    EXPECT_EQ(spawn(3.0f)->bulletDamage, usual);
}

}  // namespace
