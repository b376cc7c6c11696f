/*
 * Fires guns and follows their bullets: rate of fire, spread, damage, push, ricochets and whether
 * walls stop them. Lay drops a gun on the floor for tests that activate it as a player would,
 * while Mount freezes one in the air without spread, so that a shot's path can be worked out
 * beforehand. Fire then returns the single bullet to watch, and Created reports bullets where a
 * gun shoots by itself. A bullet's Ref turns false when it is destroyed, which is how the tests
 * see a hit.
 */
#include "game/weapons/guns/bullet_entity_2d.h"
#include "game/weapons/guns/short_gun_entity_2d.h"
#include "support/game/entity_checks.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"

namespace {

using Game::Core::PhysicalEntity2D;

constexpr float kFloor = -4.0f;
// Given by two opposite corners, so the room is 60 units wide and 30 high, with kFloor as its
// lower edge.
constexpr engine::Rect kRoom{{-30.0f, kFloor}, {30.0f, 26.0f}};
constexpr const char* kGuns[] = {"Pistol", "Revolver", "Carbine", "Machine Gun", "Shotgun", "Sniper Rifle"};

class GunsTest : public GameTest {
protected:
    Ref<GunEntity2D> Lay(std::string_view item, float x = 0.0f) {
        const auto gun = Play().Spawn(item, {x, kFloor + 0.5f}).Get<GunEntity2D>();
        Play().Wait(0.5f);
        return gun;
    }

    // Frozen in the air, and without spread.
    Ref<GunEntity2D> Mount(std::string_view item, Vec2 point, float angle = 0.0f) {
        const auto gun = Play().Spawn(item, {0.0f, 3.0f}).Get<GunEntity2D>();
        Play().Param(gun->Object(), "freeze");
        // Posed only after the freeze, so the gun can't fall away from the point it is given.
        gun->Object().SetPose(point, angle);
        gun->bulletSpreadMaxDeg = 0.0f;
        return gun;
    }

    // Frozen, and too strong to break.
    Ref<PhysicalEntity2D> PlaceArmor(Vec2 point) {
        const auto block = Play().Spawn("Steel", point).Get<PhysicalEntity2D>();
        block->Health->SetMaxHP(1e6f, true);
        return block;
    }

    void TapToActivate(const GunEntity2D& gun) {
        Play().PickTool(ToolModeType::Activate);
        Play().Tap(gun.Position());
    }

    // Shoots without activating the gun, so no further shots follow and the caller holds the one
    // bullet it asked for.
    static Ref<BulletEntity2D> Fire(GunEntity2D& gun) { return gun.Shoot(gun.GetForwardDirection(), true); }
};

TEST_F(GunsTest, EachGunFiresWhileActivatedEitherWayItIsFlipped) {
    for (const char* item : kGuns) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} {}", item, side));
            const auto gun = Lay(item);
            if (side < 0.0f) Play().Param(gun->Object(), "flip H");
            std::vector<Ref<BulletEntity2D>> bullets;
            engine::Tracked listener;
            gun->Created.Add(&listener, [&](Ref<BulletEntity2D> bullet) {
                // A flipped gun must also move its muzzle: the offset times side is positive only
                // when the bullet appears on the side that the gun faces.
                EXPECT_GT((bullet->Position().x - gun->Position().x) * side, 0.4f);
                bullets.push_back(bullet);
            });

            TapToActivate(*gun);
            ASSERT_TRUE(Play().WaitUntil([&] { return !bullets.empty(); }, 0.1f));
            // A bullet may have hit something and gone by now, so empty references are let
            // through.
            for (const auto& bullet : bullets) EXPECT_TRUE(!bullet || bullet->direction.x * side > 0.9f);

            const std::size_t firstShot = bullets.size();
            // Two and a half cooldowns leave time for two more shots, with half a cooldown to
            // spare either way. The total is counted in bullets per shot, so a gun with five
            // pellets has to reach 15.
            Play().Wait(gun->fireCooldownSec * 2.5f);
            EXPECT_EQ(bullets.size(), firstShot * 3);
            EXPECT_LT(gun->Position().x * side, -0.01f) << "recoil";

            Play().Wait(0.1f);
            Play().Param(gun->Object(), "activate");
            bullets.clear();
            // Longer than one cooldown, so a gun that was still firing would add at least one
            // bullet.
            Play().Wait(gun->fireCooldownSec * 1.5f);
            EXPECT_TRUE(bullets.empty());
            Play().Param(gun->Object(), "delete");
        }
    }
}

TEST_F(GunsTest, APistolTakesALimbInTwoToFourHits) {
    const Figure figure{Play().Spawn("Worker", {3.0f, kFloor + 1.1f})};
    const auto gun = Lay("Pistol");
    int shots = 0;
    engine::Tracked listener;
    gun->Created.Add(&listener, [&](Ref<BulletEntity2D>) { ++shots; });

    TapToActivate(*gun);
    ASSERT_TRUE(Play().WaitUntil([&] { return !figure.IsWhole(); }, 3.0f));
    EXPECT_GE(shots, 2);
    EXPECT_LE(shots, 4);
}

TEST_F(GunsTest, AShotgunFansItsPelletsAndReusesTheAnglesBeyondFive) {
    const auto gun = Mount("Shotgun", {0.0f, 10.0f}, 90.0f).As<ShortGunEntity2D>();
    // The two added entries lie beyond the five angles of the fan, so the sixth pellet has to
    // start over with the first one's angle.
    gun->pelletAnglesDeg.resize(7);
    Play().Param(gun->Object(), "activate");
    Play().Wait(0.2f);

    std::vector<float> angles;
    for (const auto& pellet : engine::FindAll<BulletEntity2D>()) angles.push_back(engine::AngleOf(pellet->direction));
    ASSERT_EQ(angles.size(), 7U) << "pellets must not destroy one another";
    EXPECT_TRUE(std::is_sorted(angles.begin(), angles.begin() + 5));
    // The outer pellets leave 12 degrees to either side of the barrel's 90 and may stray by two
    // degrees, while the middle one must be exact.
    EXPECT_NEAR(angles[0], 78.0f, 2.01f);
    EXPECT_NEAR(angles[2], 90.0f, 0.01f);
    EXPECT_NEAR(angles[4], 102.0f, 2.01f);
    EXPECT_EQ(angles[5], angles[0]);
}

TEST_F(GunsTest, SpreadStaysWithinItsRangeOnBothSides) {
    const auto gun = Mount("Carbine", {0.0f, 10.0f});
    gun->bulletSpreadMinDeg = 5.0f;
    gun->bulletSpreadMaxDeg = 10.0f;
    int upward = 0;
    for (int i = 0; i < 40; ++i) {
        const float angle = engine::AngleOf(Fire(*gun)->direction);
        // Covers sizes from 5 to 10 degrees, with 0.01 left for rounding. The sign is dropped here
        // and counted below.
        EXPECT_NEAR(std::abs(angle), 7.5f, 2.51f);
        upward += angle > 0.0f ? 1 : 0;
    }
    // Allows 8 to 32 of the 40 shots to go upward, wide enough for chance but not for a spread to
    // one side only.
    EXPECT_NEAR(upward, 20, 12);
}

TEST_F(GunsTest, ABulletDamagesAndPushesByItsSizeAndItsSpeedBeforeTheHit) {
    for (const float scale : {1.0f, 2.0f}) {
        const auto gun = Mount("Pistol", {0.0f, 10.0f});
        Play().Param(gun->Object(), "scale", scale);
        // Placed at the height of the muzzle, which the gun's scale may shift, so that the shot
        // meets the box at either size.
        const auto target = Play().Spawn("Wood Box", {3.0f, gun->GetMuzzleWorldPosition().y}).Get<PhysicalEntity2D>();
        target->Health->SetMaxHP(1000.0f, true);
        Play().Param(target->Object(), "gravity", 0.0f);
        target->Body->SetVelocity({});

        const auto bullet = Fire(*gun);
        const float size = gun->bulletPrefab->GetScaleFactor() * scale;
        // Taken while the bullet exists, since the hit destroys it.
        const float momentum = bullet->body->Mass() * gun->bulletSpeed;
        ASSERT_TRUE(Play().WaitUntil([&] { return !bullet; }, 0.5f));
        EXPECT_NEAR(HitPointsLost(*target), gun->bulletDamage * size * 16.0f, 0.01f);
        const float push = momentum * gun->bulletPushImpulseScale * size * 200.0f;
        // The box receives the scripted push and, on top of it, the momentum that the bullet had
        // in flight. Gravity is off and its velocity was cleared, so nothing else adds to the sum.
        EXPECT_NEAR(target->Body->Speed() * target->Body->Mass(), push + momentum, 1.0f);
        Quit();
    }
}

TEST_F(GunsTest, AFilteredBulletFliesOnAndAMissingGunIsNoMatter) {
    const auto spared = PlaceArmor({3.5f, 10.5f});
    const auto gun = Mount("Pistol", {0.0f, 10.5f});
    const auto bullet = Fire(*gun);
    bullet->ConditionalBeforeDamage = [&](Ref<engine::Collider> collider) { return collider != spared->Col; };
    Play().Param(gun->Object(), "delete");
    Play().Wait(0.3f);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(HitPointsLost(*spared), 0.0f);

    bullet->ConditionalBeforeDamage = nullptr;
    // The bullet is already past the block, so it is put back at the start to meet the same block
    // without the filter.
    bullet->Object().SetPosition({0.0f, 10.5f});
    EXPECT_TRUE(Play().WaitUntil([&] { return !bullet; }, 0.3f));
    EXPECT_GT(HitPointsLost(*spared), 0.0f);
}

TEST_F(GunsTest, OnlyBulletsFiredAfterThePressRicochetAndTheyGrowAndSlowDown) {
    const auto gun = Mount("Pistol", {0.0f, 0.0f}, -45.0f);
    const auto plain = Fire(*gun);
    Play().Param(gun->Object(), "ricochet");
    EXPECT_TRUE(Play().WaitUntil([&] { return !plain; }, 0.3f));

    const auto bullet = Fire(*gun);
    const float size = bullet->GetScaleFactor();
    Play().Wait(0.3f);
    ASSERT_TRUE(bullet);
    // The shot goes down at -45 degrees, and the level floor turns only its vertical part, which
    // gives 45.
    EXPECT_TRUE(IsNear(bullet->direction, engine::DirectionOf(45.0f)));
    EXPECT_FLOAT_EQ(bullet->GetScaleFactor(), size * 1.5f);
    EXPECT_FLOAT_EQ(bullet->speed, gun->bulletSpeed * 0.9f);
    EXPECT_TRUE(Play().WaitUntil([&] { return !bullet; }, gun->bulletLifetime));
}

// In the tunnel a ricochet sends a bullet straight back at the surface that it has only just left.
TEST_F(GunsTest, NoBulletPassesThroughAWallOrABlock) {
    const engine::Rect tunnel{{-3.0f, kFloor}, {3.0f, kFloor + 1.0f}};
    for (int column = -4; column < 4; ++column) {
        for (const float y : {kFloor + 0.5f, kFloor + 1.5f}) {
            // Two rows of eight cells, without the six that form the tunnel, leave ten blocks: one
            // at either end and a ceiling of eight. The room's floor closes the tunnel from below.
            if (const Vec2 cell{column + 0.5f, y}; !tunnel.Contains(cell)) PlaceArmor(cell);
        }
    }
    // The second start lies three units from the right wall and three above the floor, so many
    // shots reach the corner.
    const std::pair<engine::Rect, Vec2> enclosures[] = {{tunnel, tunnel.Center()}, {kRoom, {27.0f, -1.0f}}};
    for (const char* item : {"Pistol", "Sniper Rifle"}) {
        const auto gun = Mount(item, {-10.0f, 10.0f});
        // Keeps the blocks from wearing away under the 52 shots fired for each combination of
        // place and ricochet setting.
        gun->bulletDamage = 0.001f;
        for (const auto& [enclosure, start] : enclosures) {
            for (const bool ricochets : {false, true}) {
                gun->bulletRicochetOnNoHealth = ricochets;
                for (int angle = 0; angle < 360; angle += 7) {
                    const auto bullet = gun->Shoot(engine::DirectionOf(static_cast<float>(angle)), true);
                    bullet->Object().SetPosition(start);
                    // One unit is the thickness of a block, so a bullet counts as escaped only
                    // when it has left the blocks behind as well.
                    const engine::Rect bounds = enclosure.Grown(1.0f);
                    Play().WaitUntil([&] { return !bullet || !bounds.Overlaps(bullet->col->Bounds()); }, 3.0f);
                    EXPECT_FALSE(bullet) << item << " at " << angle << " degrees from x = " << start.x;
                    // An escaped bullet is removed at once, so that it can't disturb the shots
                    // that follow.
                    if (bullet) engine::DestroyNow(bullet->Object());
                }
            }
        }
    }
}

}  // namespace
