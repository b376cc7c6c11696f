/*
 * Stages armed fights and checks who wounded whom, and with what. Fighter and Arm from WarTest put
 * the characters and their weapons in place, ToggleWar starts the fight, and a WoundLedger made
 * before that records the source of each wound. The loops run three seeds each and call Quit()
 * before setting the next one, so that a result does not hang on a single course of the fight.
 */
#include "game/entities/room/border_views.h"
#include "game/weapons/guns/gun_entity_2d.h"
#include "war_test.h"

namespace {

using Game::Core::PhysicalEntity2D;

// Who dealt each wound to a character's limbs.
class WoundLedger : public engine::Tracked {
public:
    explicit WoundLedger(const Figure& figure) {
        for (const Ref<Flesh>& limb : figure.Root->GetAllInChildren<Flesh>()) {
            // The callback holds a pointer to this ledger, so a ledger has to stay where it was
            // built; a copy would not receive the wounds.
            limb->Health->OnDamagedWithComponent.Add(this, [this](Ref<Game::Core::Health>, Ref<SceneObject> by) {
                // Damage that comes without a source object is left out of the count.
                if (by) ++byObject[by.Get()];
            });
        }
    }

    // A gun's bullets name the gun.
    bool IsHurtBy(const SceneObject& weapon) const { return byObject.contains(&weapon); }

    // The keys are compared and not followed, so an entry may outlast its weapon.
    std::map<const SceneObject*, int> byObject;
};

class ArmedFightsTest : public WarTest {};

TEST_F(ArmedFightsTest, AGunnerAimsAtItsEnemyAndHitsItButNeverItself) {
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Quit();
        options.Game.Seed = seed;
        const Figure gunner = Fighter("Ranger", -7.0f);
        const Figure enemy = Fighter("Worker", 7.0f);
        const Ref<PhysicalEntity2D> gun = Arm(gunner, "Pistol", 1.0f);
        ASSERT_TRUE(gun);
        const WoundLedger gunnerWounds{gunner};
        const WoundLedger enemyWounds{enemy};

        ToggleWar();
        Play().Wait(1.0f);
        EXPECT_TRUE(gun.As<GunEntity2D>()->isActive);
        // It aims from its torso, which sways.
        const Vec2 toEnemy = engine::Normalized(enemy.Position() - gun->Position());
        // For unit vectors 0.9 allows about 26 degrees between the barrel and the line to the
        // enemy.
        EXPECT_GT(engine::Dot(gun.As<GunEntity2D>()->GetForwardDirection(), toEnemy), 0.9f);

        EXPECT_TRUE(Play().WaitUntil([&] { return enemyWounds.IsHurtBy(gun->Object()); }, 5.0f));
        // The result is ignored on purpose: a fight that lasts longer is ended by hand below, so
        // that the gun can be checked at peace either way.
        Play().WaitUntil([] { return !IsWar(); }, 30.0f);
        EXPECT_FALSE(gunnerWounds.IsHurtBy(gun->Object()));
        if (IsWar()) ToggleWar();
        Play().Wait(0.2f);
        EXPECT_FALSE(gun.As<GunEntity2D>()->isActive);
    }
}

TEST_F(ArmedFightsTest, ASwordsmanWoundsWithTheBlade) {
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Quit();
        options.Game.Seed = seed;
        const Figure swordsman = Fighter("Knight", -4.0f);
        const Figure enemy = Fighter("Worker", 4.0f);
        const Ref<PhysicalEntity2D> sword = Arm(swordsman, "Sword", 1.0f);
        ASSERT_TRUE(sword);
        const WoundLedger enemyWounds{enemy};
        const WoundLedger ownWounds{swordsman};

        ToggleWar();
        EXPECT_TRUE(Play().WaitUntil([&] { return enemyWounds.IsHurtBy(sword->Object()); }, 20.0f));
        EXPECT_FALSE(ownWounds.IsHurtBy(sword->Object()));
    }
}

TEST_F(ArmedFightsTest, TenArmedCharactersFightToTheEnd) {
    constexpr const char* kArms[] = {"Pistol", "Sword",   "Knife",   "Carbine",  "Bat",
                                     "Spear",  "Shotgun", "Hatchet", "Revolver", "Shovel"};
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Quit();
        options.Game.Seed = seed;
        std::vector<Figure> fighters;
        // The fighters stand 5 apart, from x = -22.5 for the first to 22.5 for the tenth.
        for (int i = 0; i < 10; ++i) {
            // Each weapon is laid between this fighter and the next, out of reach of the weapon before. What slips from
            // the hand is tried again.
            fighters.push_back(Fighter(i % 2 ? "Ranger" : "Knight", -22.5f + 5.0f * static_cast<float>(i)));
            // The second Arm runs when the first returned an empty Ref, and it spawns another
            // weapon of the same kind.
            EXPECT_TRUE(Arm(fighters.back(), kArms[i], 1.0f) || Arm(fighters.back(), kArms[i], 1.0f)) << kArms[i];
        }
        ToggleWar();
        ASSERT_TRUE(IsWar());
        EXPECT_TRUE(Play().WaitUntil([] { return !IsWar(); }, 180.0f));
        // The root is tested first, since a fighter may be gone altogether by the end.
        const auto isAlive = [](const Figure& fighter) { return fighter.Root && fighter.View()->IsAlive(); };
        // None is allowed as well as one, because the last two may fall together.
        EXPECT_LE(std::ranges::count_if(fighters, isAlive), 1);

        // Whatever was dropped or let go on the way lies on the floor, not in it.
        Play().Wait(3.0f);
        for (const Ref<engine::RigidBody>& body : engine::FindAll<engine::RigidBody>()) {
            const Ref<engine::Collider> shape = body->Get<engine::Collider>();
            // A body without a collider has no bounds to check, and the room's borders are not
            // things that were dropped.
            if (!shape || body->Get<BaseBorderView>()) continue;
            EXPECT_GT(shape->Bounds().Min.y, kFloor - 0.15f) << body->Name();
        }
    }
}

}  // namespace
