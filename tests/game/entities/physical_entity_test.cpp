/*
 * Checks how an entity loses hit points and dies, and how its mass, body and cooldowns are kept up
 * to date. Contacts are built by Touch and handed to the entity directly, so their speed is exact
 * and no real collision is needed. Time passes only where a test waits, which lets the cooldown
 * checks control what is still paused.
 */
#include <gmock/gmock.h>

#include "entity_test.h"
#include "game/weapons/guns/bullet_entity_2d.h"

namespace {

using HealthTest = EntityTest;
using PhysicalEntityTest = EntityTest;

TEST_F(HealthTest, AnnouncesAFatalHitInOrderAndOnlyOnce) {
    auto& health = engine::CreateObject("Target").Add<Game::Core::Health>();
    std::vector<std::string> events;
    health.OnDamaged.Add([&](float left) { events.push_back(fmt::format("left {}", left)); });
    health.OnDamagedWithComponent.Add([&] { events.emplace_back("by"); });
    health.OnDeath.Add([&] { events.emplace_back("death"); });

    // Zero, negative and NaN amounts are dropped without an event. From 50 points the first 30
    // leaves 20, the second reaches -10 but is announced as 0, and the third finds the target
    // already dead.
    for (const float amount : {0.0f, -5.0f, NAN, 30.0f, 30.0f, 30.0f})
        health.ApplyDamage({amount, {}, {}, "", nullptr});
    // Healing does not revive: the points stay at -10.
    health.Heal(100.0f);

    EXPECT_THAT(events, testing::ElementsAre("left 20", "by", "left 0", "by", "death"));
    EXPECT_EQ(health.CurrentHP, -10.0f);
}

TEST_F(HealthTest, DiesOnceWhenAListenerDealsTheFatalHit) {
    Entity& box = MakeBox();
    int deaths = 0;
    // The listener strikes from inside the first hit's announcement, so that outer hit resumes
    // with the points already spent and must not announce a second death.
    box.Health->OnDamaged.Add([&] { Hurt(box, 100.0f); });
    box.Health->OnDeath.Add([&] { ++deaths; });
    Hurt(box, 1.0f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(PhysicalEntityTest, TakesMassAndHitPointsFromMaterialAndVolume) {
    material.Density = 3.0f;
    Entity& box = MakeBox();
    // Mass is density times volume, 3 * 2 = 6, and the maximum doubles with the volume from 50 to
    // 100.
    box.SetVolume(2.0f);
    EXPECT_FLOAT_EQ(box.Body->Mass(), 6.0f);
    EXPECT_EQ(box.Health->maxHP, 100.0f);
    EXPECT_EQ(box.Health->CurrentHP, 50.0f) << "growing does not heal";

    // A negative volume ends at small positive values, so the body never gets a zero or negative
    // mass.
    box.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(box.Body->Mass(), 0.001f);
    EXPECT_FLOAT_EQ(box.Health->CurrentHP, 0.01f);
}

TEST_F(PhysicalEntityTest, ADamagingContactPausesAllOthersAndAWeakOneOnlyItsCollider) {
    Entity& box = MakeBox();
    Entity& first = MakeBox({5, 0});
    Entity& second = MakeBox({10, 0});

    // Too weak to hurt, yet it pauses this one collider, so the hard hit that follows is ignored.
    // The second box is not paused, and its hit at speed 20 costs 2 points.
    box.OnContactBegin(Touch(box, first, 0.4f));
    box.OnContactBegin(Touch(box, first, 20.0f));
    EXPECT_EQ(HitPointsLost(box), 0.0f);

    box.OnContactBegin(Touch(box, second, 20.0f));
    EXPECT_FLOAT_EQ(HitPointsLost(box), 2.0f);

    Play().Wait(0.2f);
    box.OnContactBegin(Touch(box, first, 20.0f));
    EXPECT_FLOAT_EQ(HitPointsLost(box), 2.0f);

    // By 0.3 seconds after the damaging hit the pause is over, and a contact that merely continues
    // hurts as well.
    Play().Wait(0.1f);
    box.OnContactStay(Touch(box, first, 20.0f));
    EXPECT_FLOAT_EQ(HitPointsLost(box), 4.0f);
}

TEST_F(PhysicalEntityTest, SomeContactsNeverDamage) {
    // The last case changes the shared material and nothing restores it, so a case placed after it
    // would pass for the wrong reason.
    const std::pair<const char*, std::function<void(Entity&)>> cases[] = {
        {"harmless entity", [](Entity& other) { other.DealsCollisionDamage = false; }},
        {"bullet", [](Entity& other) { other.Object().Add<BulletEntity2D>(); }},
        {"other layer", [](Entity& other) { other.Object().SetLayer(engine::Layers::kIgnoreRaycast); }},
        {"material immune", [this](Entity&) { material.EnableImpactDamage = false; }},
    };
    material.ImpactLayers = engine::LayerMask::Of(engine::Layers::kDefault);
    for (const auto& [name, prepare] : cases) {
        Entity& box = MakeBox();
        Entity& other = MakeBox({5, 0});
        prepare(other);
        box.OnContactBegin(Touch(box, other, 30.0f));
        EXPECT_EQ(HitPointsLost(box), 0.0f) << name;
    }
}

TEST_F(PhysicalEntityTest, ABlowIgnoresCooldownsAndBlamesTheStriker) {
    Entity& box = MakeBox();
    Entity& fist = MakeBox({5, 0});
    Ref<SceneObject> blamed;
    box.Health->OnDamagedWithComponent.Add([&](auto, Ref<SceneObject> instigator) { blamed = instigator; });

    // The striker is on the receiving side of this contact, and it is the one blamed. The second
    // blow lands with no wait in between.
    box.TakeDamage(Touch(fist, box, 10.0f), 3.0f);
    box.TakeDamage(Touch(fist, box, 10.0f), 3.0f);

    EXPECT_FLOAT_EQ(HitPointsLost(box), 6.0f);
    EXPECT_EQ(blamed.Get(), &fist.Object());
}

TEST_F(PhysicalEntityTest, DeathDeletesOnlyWhatHasAMaterial) {
    const Ref<Entity> solid = MakeBox();
    const Ref<Entity> bare = MakeBox({5, 0});
    bare->Material = nullptr;
    Hurt(*solid, 100.0f);
    Hurt(*bare, 100.0f);
    Play().Frames();
    EXPECT_FALSE(solid);
    EXPECT_TRUE(bare);
}

TEST_F(PhysicalEntityTest, ABodyRemovedAndAddedInOneFrameWorksAndKeepsItsConstraints) {
    material.Density = 3.0f;
    Entity& box = MakeBox({0, 10});
    box.SetConstrains(engine::Constraints::FreezeRotation);
    box.RemoveRigidbody();
    const auto body = box.AddRigidbody();
    EXPECT_EQ(box.AddRigidbody(), body);
    Play().Wait(0.5f);

    ASSERT_TRUE(body);
    // MakeBox gave the first body no gravity, so falling from 10 shows that the new body is
    // simulated and does not take over that setting.
    EXPECT_LT(box.Position().y, 9.0f);
    EXPECT_FLOAT_EQ(body->Mass(), 3.0f);
    EXPECT_EQ(body->Constraints(), engine::Constraints::FreezeRotation);

    box.Get<Parameters>()->Set("gravity", -1.0f);
    EXPECT_EQ(body->GravityScale(), -1.0f) << "the parameters follow the new body";
}

TEST_F(PhysicalEntityTest, CooldownsForgetDestroyedAndSpentColliders) {
    Game::Core::ColliderCooldowns cooldowns;
    Entity& doomed = MakeBox();
    cooldowns.Start(doomed.Col, 100.0f);
    cooldowns.Start(MakeBox({5, 0}).Col, 0.1f);
    // Its 100 seconds are far from over, so only the destruction can make the cooldowns drop this
    // entry.
    engine::Destroy(doomed.Object());
    Play().Wait(0.2f);

    cooldowns.Start(MakeBox({10, 0}).Col, 1.0f);
    EXPECT_EQ(cooldowns.Count(), 1U);
}

}  // namespace
