/*
 * Sets off bombs by tapping, killing or direct call, and checks the timing of the blast, its
 * reach, what it throws and what it spares. Most tests place bombs with Plant and targets with
 * Float, then use SetOff, which lights the fuse and waits for the bomb to vanish. A Ref turns
 * false once its object is gone, and the tests rely on this to see a bomb go off. The Boom that
 * follows is a separate object that outlives the bomb for a while.
 */
#include "engine/render/camera.h"
#include "game/entities/vehicles/tank_entity.h"
#include "game/interaction/items/item_controller.h"
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/bombs/bomb.h"
#include "game/weapons/bombs/boom.h"
#include "support/game/entity_checks.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

namespace {

using Game::Core::PhysicalEntity2D;

// Height for things that lie on the floor. Adding 1.0f puts a second one on top, as the chain test
// and the frozen block test do.
constexpr float kOnFloor = -3.5f;

class BombsTest : public GameTest {
protected:
    Ref<Bomb> Plant(std::string_view item, Vec2 point = {0.5f, kOnFloor}) {
        return Play().Spawn(item, point).Get<Bomb>();
    }

    // Weightless and too strong to break, so that it shows just what a blast gave it.
    Ref<PhysicalEntity2D> Float(std::string_view item, Vec2 point) {
        const auto entity = Play().Spawn(item, point).Get<PhysicalEntity2D>();
        entity->Health->SetMaxHP(1e4f, true);
        Play().Param(entity->Object(), "gravity", 0.0f);
        // Comes after gravity is off: whatever fall began since the spawn is undone here, and its
        // own weight can't start another.
        entity->Body->SetVelocity({});
        entity->Object().SetPosition(point);
        return entity;
    }

    void Light(Ref<Bomb> bomb) {
        Play().PickTool(ToolModeType::Activate);
        Play().Tap(bomb->Position());
    }

    // Returns void because the ASSERT macros can only be used in functions that return nothing.
    // The wait of 1.1 seconds leaves a little room beyond the fuse of one second.
    void SetOff(Ref<Bomb> bomb) {
        Light(bomb);
        ASSERT_TRUE(Play().WaitUntil([&] { return !bomb; }, 1.1f));
    }
};

class EachBombTest : public BombsTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Explosives, EachBombTest, testing::Values("Grenade", "TNT"));

TEST_P(EachBombTest, GoesOffOnceASecondAfterActivationAndShakesTheCamera) {
    const auto bomb = Plant(GetParam());
    Play().Wait(0.5f);
    Light(bomb);
    Play().Wait(0.5f);
    // The second tap, half a second in, must neither restart the fuse nor put it out. The bomb has
    // to be there at about 0.8 seconds and gone by about 1.05, while a restarted fuse would last
    // until 1.5.
    Light(bomb);
    const Vec2 camera = engine::Camera::Main()->Position();
    EXPECT_FALSE(Play().WaitUntil([&] { return !bomb; }, 0.3f));
    ASSERT_TRUE(Play().WaitUntil([&] { return !bomb; }, 0.25f));

    EXPECT_TRUE(Play().WaitUntil([&] { return !IsNear(engine::Camera::Main()->Position(), camera, 0.05f); }, 0.2f));
    EXPECT_TRUE(ItemController::Instance()->Views().empty());
    Play().Wait(0.7f);
    EXPECT_EQ(engine::FindAll<Boom>().size(), 1U);
    EXPECT_TRUE(IsNear(engine::Camera::Main()->Position(), camera));
    EXPECT_TRUE(Play().WaitUntil([] { return !engine::Find<Boom>(); }, 2.0f));
}

TEST_P(EachBombTest, ThrowsWhatIsLooseAndSparesWhatIsNonExplosive) {
    const Figure figure{Play().Spawn("Worker", {2.5f, -2.9f})};
    // The bomb lies at x = 0.5, so this box is two units to its left and the figure two units to
    // its right, and the blast has to drive them apart.
    const auto loose = Float("Wood Box", {-1.5f, kOnFloor});
    const auto spared = Float("Wood Box", {0.5f, -1.0f});
    Play().Param(spared->Object(), "non-explosive");
    SetOff(Plant(GetParam()));
    Play().Wait(1.0f);

    EXPECT_LT(loose->Position().x, -5.0f);
    EXPECT_GT(HitPointsLost(*loose), 0.0f);
    EXPECT_GT(figure.Position().x, 4.5f);
    EXPECT_GT(figure.Wounds(), 0.0f);
    EXPECT_TRUE(IsNear(spared->Position(), {0.5f, -1.0f}));
    EXPECT_EQ(HitPointsLost(*spared), 0.0f);
}

TEST_P(EachBombTest, SetsOffItsNeighboursInAChain) {
    const std::vector chain{Plant("TNT", {2.5f, kOnFloor}), Plant("TNT", {2.5f, kOnFloor + 1.0f}),
                            Plant("Grenade", {5.5f, kOnFloor}), Plant("TNT", {7.5f, kOnFloor})};
    const auto distant = Plant("TNT", {-8.5f, kOnFloor});
    SetOff(Plant(GetParam()));
    // Shorter than a fuse, so the neighbours must be set off by the blast itself. The links are
    // two or three units apart, while the distant bomb lies nine units from the first.
    Play().Wait(0.6f);

    for (const auto& bomb : chain) EXPECT_FALSE(bomb);
    EXPECT_TRUE(distant);
    EXPECT_EQ(engine::FindAll<Boom>().size(), chain.size() + 1);
}

TEST_P(EachBombTest, PowerScalesItsBlastFromNothingToFivefold) {
    for (const float power : {0.0f, 5.0f}) {
        const auto near = Float("Pistol", {2.0f, kOnFloor});
        // About 13 units from the bomb, so it shows that fivefold power also widens the blast.
        const auto far = Float("Pistol", {-12.0f, 0.0f});
        const auto bomb = Plant(GetParam());
        Play().Param(bomb->Object(), "power", power);
        SetOff(bomb);
        Play().Wait(0.5f);

        // Compares two truths, so a single line demands no damage at power 0 and some damage at
        // power 5.
        EXPECT_EQ(HitPointsLost(*near) > 0.0f, power > 0.0f);
        EXPECT_EQ(HitPointsLost(*far) > 0.0f, power > 0.0f);
        EXPECT_TRUE(Play().WaitUntil([] { return !engine::Find<Boom>(); }, 2.0f));
        Quit();
    }
}

TEST_P(EachBombTest, ExplodesWhenKilledAndNotWhenDeleted) {
    const auto deleted = Plant(GetParam());
    Light(deleted);
    Play().Param(deleted->Object(), "delete");
    // Waits longer than a fuse lasts, so a fuse that outlived its deleted bomb would show up as a
    // Boom.
    EXPECT_FALSE(Play().WaitUntil([] { return engine::Find<Boom>() != nullptr; }, 1.5f));

    const auto killed = Plant(GetParam());
    Hurt(*killed->Get<PhysicalEntity2D>(), 1000.0f);
    Play().Frames(1);
    EXPECT_FALSE(killed);
    EXPECT_TRUE(engine::Find<Boom>());
}

TEST_F(BombsTest, ABlastHitsEachEntityOnceAndFallsOffToItsRim) {
    const Vec2 center{0.0f, 10.0f};
    const auto bomb = Float("Grenade", center)->Get<Bomb>();
    const float damage = bomb->explosionDamage * 0.5f;
    const float force = bomb->explosionForce * 0.1f;
    // Set when the bomb already exists, so the sums above come out only if the coefficients still
    // act on it at the moment of the blast.
    LiveConfig().ExplosionDamageCoefficient = 0.5f;
    LiveConfig().ExplosionForceCoefficient = 0.1f;
    // A gun has two colliders.
    const auto halfway = Float("Pistol", center + engine::kRight * bomb->explosionRadius * 0.5f);
    // Its middle lies just outside the radius but its collider reaches in, which is enough to be
    // hit with the rim's factor.
    const auto atRim = Float("Pistol", center + engine::kLeft * (bomb->explosionRadius + 0.2f));
    const auto beyond = Float("Pistol", center + engine::kUp * (bomb->explosionRadius + 1.0f));

    bomb->ExplodeImmediate();
    ASSERT_TRUE(Play().WaitUntil([&] { return HitPointsLost(*halfway) > 0.0f; }, 0.3f));
    EXPECT_EQ(HitPointsLost(*atRim), 0.0f) << "the circle has yet to reach it";
    // Speed times mass gives back the impulse, so the expected value doesn't depend on how heavy
    // the pistol is.
    EXPECT_TRUE(IsNear(halfway->Body->Velocity() * halfway->Body->Mass(), {force * 1.5f, 0.0f}, 0.05f));
    Play().Wait(0.5f);
    EXPECT_NEAR(HitPointsLost(*halfway), damage * 1.5f, 0.01f);
    EXPECT_NEAR(HitPointsLost(*atRim), damage, 0.01f);
    EXPECT_EQ(HitPointsLost(*beyond), 0.0f);
}

TEST_F(BombsTest, ALooseBlockOnAFrozenOneIsDamagedButNotThrown) {
    Play().Spawn("Steel", {2.5f, kOnFloor});
    // Floating, so its own weight can't be what keeps it in place over the steel block.
    const auto box = Float("Wood Box", {2.5f, kOnFloor + 1.0f});
    SetOff(Plant("Grenade"));
    Play().Wait(1.0f);
    EXPECT_GT(HitPointsLost(*box), 0.0f);
    EXPECT_NEAR(box->Position().x, 2.5f, 0.1f);
}

TEST_F(BombsTest, TheTanksShellBlowsUpWhatStandsBeforeIt) {
    const auto tank = Play().Spawn("Tank", {-5.0f, -2.4f}).Get<Game::Core::TankEntity>();
    const Figure figure{Play().Spawn("Worker", {6.0f, -2.9f})};
    Play().Wait(1.0f);
    tank->FireCannon();
    ASSERT_TRUE(Play().WaitUntil([] { return engine::Find<Boom>() != nullptr; }, 1.0f));
    Play().Wait(0.5f);
    EXPECT_FALSE(figure.IsWhole());
    EXPECT_FALSE(engine::Find<Bomb>());
}

}  // namespace
