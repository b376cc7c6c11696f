/*
 * Defines a template for each kind of bullet from one table, along with the sparks that bullets
 * strike from hard things. Every bullet has the same components, and only the numbers, sprite and
 * trail differ. The sparks' template comes first, because each BulletSparks asks for it as soon as
 * it is made.
 */
#include "content/weapons/bullets.h"

#include "content/effects/bursts.h"
#include "content/items/item_kit.h"
#include "engine/physics/physics.h"
#include "engine/render/trail_renderer.h"
#include "game/characters/flesh/flesh.h"
#include "game/effects/sound/sound_manager.h"
#include "game/weapons/guns/bullet_entity_2d.h"

namespace content {
namespace {

constexpr std::string_view kSparks = "Effects/Bullet Sparks";

// The path is both the template's name and what LoadBullet takes to find it.
struct BulletKind {
    std::string_view path;
    std::string_view sprite;
    float mass;
    // Damage, push and the trail's width all grow with it.
    float scale;
    Color trail;
    // How long a piece of the trail lasts, so its length grows with speed: at 100 units a second,
    // 0.05 leaves 5 units behind the bullet.
    float trailSeconds;
};

// clang-format off
constexpr BulletKind kBullets[] = {
    {Bullets::kLight,     "guns/bullet",        0.03f,  0.25f, Color::Hex(0xf9edc4, 0.8f), 0.05f},
    {Bullets::kHeavy,     "guns/bullet",        0.05f,  0.32f, Color::Hex(0xffd94a, 0.8f), 0.07f},
    {Bullets::kTracer,    "guns/bullet_tracer", 0.02f,  0.25f, Color::Hex(0xf79a2e),       0.05f},
    {Bullets::kLongRange, "guns/bullet_tracer", 0.05f,  0.32f, Color::Hex(0xb0e8f5),       0.16f},
    {Bullets::kPellet,    "guns/pellet",        0.025f, 0.2f,  Color::Hex(0xffd94a, 0.7f), 0.04f},
};
// clang-format on

// Shows where a bullet strikes something hard. Flesh has its blood instead.
class BulletSparks : public Component {
public:
    Ref<engine::Template> sparks = Resources::Require<engine::Template>(kSparks);
    Ref<Game::Audio::SoundProfile> ricochetSound = FindSound("weapons/ricochet");

    // Passes over a collider that is gone, flesh, and other bullets. Everything else gets sparks
    // at the first contact point, turned along its normal.
    void OnContactBegin(const engine::Contact& contact) override {
        const Ref<engine::Collider> other = contact.OtherCollider;
        if (!other || other->Get<Flesh>() || other->Get<BulletEntity2D>()) return;

        const engine::ContactPoint& point = contact.Points[0];
        sparks->Instantiate({.Position = point.Position, .Angle = engine::AngleOf(point.Normal)});
        const auto sound = Game::Audio::SoundManager::Instance();
        // Without a sound manager the sparks still show. The bullet's entity is looked up here and
        // not when this component is made, since BuildBullet adds it afterwards.
        if (sound && Get<BulletEntity2D>()->ricochetOnNoHealth) sound->PlayAt(ricochetSound, point.Position);
    }
};

void AddTrail(SceneObject& root, const BulletKind& kind) {
    auto& trail = root.Add<engine::TrailRenderer>();
    trail.SortingLayer = "Effects";
    trail.SortingOrder = -1;
    trail.Sprite = engine::LoadSprite("effects/trail");
    trail.Seconds = kind.trailSeconds;
    trail.Colors = engine::Gradient::Between(kind.trail, kind.trail.WithAlpha(0.0f));
    // The widest key is made as wide as the bullet's scale. This one lies past the tail, and so thins the rest.
    trail.WidthCurve = engine::Curve::Linear({{0.0f, 0.45f}, {1.0f, 0.2f}, {2.0f, 1.0f}});
}

void BuildBullet(SceneObject& root, const BulletKind& kind) {
    root.SetLayer(engine::Layers::Named(kBulletLayer));
    root.SetLocalScale(kind.scale);
    AddSprite(root, kind.sprite, 0).SortingLayer = "Effects";
    AddTrail(root, kind);
    root.Add<engine::RigidBody>().SetMass(kind.mass);
    root.Add<engine::CircleCollider>(0.15f);
    // First, because a bullet that has destroyed itself gets no more hooks.
    root.Add<BulletSparks>();
    root.Add<BulletEntity2D>();
}

}  // namespace

// Gives the component on the template itself, not on a new bullet, so a change made through it
// would be a change to the template.
Ref<BulletEntity2D> LoadBullet(std::string_view path) {
    return Resources::Require<engine::Template>(path)->Get<BulletEntity2D>();
}

void DefineBullets() {
    // clang-format off
    DefineBurst(kSparks, {
        {.Sprite = "effects/spark_burst", .Frames = 4, .Life = 0.14f, .Size = 0.8f, .FadeFrom = 1},
        {.Sprite = "effects/spark", .Count = 4, .Life = {0.1f, 0.25f}, .Speed = {3, 7}, .Size = 0.6f, .Spread = 130,
         .Gravity = 1.5f, .Streaks = true},
    });
    // clang-format on
    for (const BulletKind& kind : kBullets) {
        // Holding the row by reference works because the table is static and outlives the
        // template. A row of a local table would not.
        engine::DefineTemplate(kind.path, [&kind](SceneObject& root) { BuildBullet(root, kind); });
    }
}

void AddBulletLayer() {
    // This holds for the whole pair of layers, so anything that a bullet must hit has to stay off
    // kIgnoreRaycast.
    engine::physics::IgnoreLayerCollision(engine::Layers::Named(kBulletLayer), engine::Layers::kIgnoreRaycast);
}

}  // namespace content
