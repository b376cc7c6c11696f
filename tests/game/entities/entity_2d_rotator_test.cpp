/*
 * Flips a turned and scaled weapon in three ways and checks that its colliders, centre of mass,
 * muzzle and sprite flags all agree with the flip. Each case applies its flip twice, so the second
 * check shows that a flip is its own inverse. Positions are compared in the weapon's own space,
 * which keeps its pose out of the expected numbers.
 */
#include "game/entities/core/entity_2d_rotator.h"

#include "engine/render/sprite_renderer.h"
#include "entity_test.h"

namespace {

using Entity2DRotatorTest = EntityTest;

TEST_F(Entity2DRotatorTest, MirrorsATurnedAndScaledWeaponAndUndoesItself) {
    struct Case {
        void (Entity2DRotator::*flip)(SceneObject&) const;
        Vec2 mirror;
        // The muzzle needs its own expectation because it does not follow the colliders in each
        // case: a horizontal flip leaves it in place, while flipping both ways negates its x too.
        Vec2 muzzleMirror;
    };
    for (const auto& [flip, mirror, muzzleMirror] : {Case{&Entity2DRotator::FlipHorizontal, {-1, 1}, {1, 1}},
                                                     Case{&Entity2DRotator::FlipVertical, {1, -1}, {1, -1}},
                                                     Case{&Entity2DRotator::FlipBoth, {-1, -1}, {-1, -1}}}) {
        SceneObject& weapon = engine::CreateObject("Weapon");
        weapon.SetLocalPose({3, 4}, 30.0f, {2, 2});
        const auto& sprite = weapon.Add<engine::SpriteRenderer>();
        const auto& body = weapon.Add<engine::RigidBody>();
        const auto& blade = weapon.AddChild("Blade", {0.3f, 0.1f})
                                .Add<engine::PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 0.5f}});
        const auto& grip = weapon.AddChild("Grip", {-0.5f, -0.2f}).Add<engine::BoxCollider>(Vec2(0.2f), Vec2(0.1f));
        const SceneObject& muzzle = weapon.AddChild("Muzzle", {1, 0.25f});
        const Vec2 centerOfMass = body.CenterOfMass();

        // Finds where a point ends up whether the flip changed the child, its points or its
        // offset. Before a flip, the blade's child at (0.3, 0.1) plus its vertex (1, 0) gives
        // (1.3, 0.1), and the grip at (-0.5, -0.2) plus the offset 0.1 gives (-0.4, -0.1).
        const auto inWeapon = [&](const engine::Collider& collider, Vec2 point) {
            return weapon.InverseTransformPoint(collider.Object().TransformPoint(point + collider.Offset()));
        };
        const auto expectMirrored = [&](Vec2 by, Vec2 muzzleBy) {
            EXPECT_TRUE(IsNear(inWeapon(blade, blade.Paths()[0][1]), Vec2(1.3f, 0.1f) * by));
            EXPECT_TRUE(IsNear(inWeapon(grip, {}), Vec2(-0.4f, -0.1f) * by));
            EXPECT_TRUE(IsNear(body.CenterOfMass(), centerOfMass * by));
            EXPECT_TRUE(IsNear(muzzle.LocalPosition(), Vec2(1, 0.25f) * muzzleBy));
            EXPECT_EQ(sprite.FlipX, by.x < 0);
            EXPECT_EQ(sprite.FlipY, by.y < 0);
        };
        (Entity2DRotator().*flip)(weapon);
        expectMirrored(mirror, muzzleMirror);
        (Entity2DRotator().*flip)(weapon);
        expectMirrored({1, 1}, {1, 1});
    }
}

}  // namespace
