/*
 * Builds what blows up: the grenade item, the tank shell and the charge that makes a block a bomb.
 * A Charge goes to AddBomb, which copies its numbers into a Bomb and looks up the explosion and
 * the camera shake by path. The grenade and the TNT also get a fuse object, whose Animator runs
 * Burn and PutOut as the bomb's triggers arrive, while the shell goes off on contact.
 * DefineExplosives registers the effects that these builders require, then the shell and the
 * grenade.
 */
#include "content/weapons/explosives.h"

#include "content/effects/bursts.h"
#include "content/items/item_kit.h"
#include "content/items/library.h"
#include "content/weapons/explosion.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/trail_renderer.h"
#include "game/effects/sound/sound_manager.h"
#include "game/interaction/camera/camera_shake_config.h"
#include "game/interaction/items/item_views.h"
#include "game/weapons/bombs/bomb.h"
#include "game/weapons/bombs/explosion_parameters.h"

namespace content {
namespace {

constexpr std::string_view kSharpShake = "Shakes/Sharp";
constexpr std::string_view kHeavyShake = "Shakes/Heavy";
constexpr std::string_view kCannonSmoke = "Effects/Cannon Smoke";
constexpr std::string_view kGrenadeSprite = "guns/grenade";
// After the guns, however many there are: the order is written with two digits.
constexpr int kGrenadeOrder = 99;
constexpr float kBlinks = 6.0f;

// Damage and force are those at the rim; at the centre they are double.
struct Charge {
    float radius;
    float damage;
    float force;
    std::string_view shake;
    // Becomes the bomb's delay and, through AddFuse, the length of the blinking. The grenade and
    // the TNT keep this one second.
    float fuseSeconds = 1.0f;
};

constexpr Charge kGrenade{.radius = 3.0f, .damage = 48, .force = 44, .shake = kSharpShake};
constexpr Charge kTnt{.radius = 4.0f, .damage = 65, .force = 50, .shake = kHeavyShake};
// Its fuse only ends a flight in which it hits nothing.
constexpr Charge kShell{.radius = 3.5f, .damage = 80, .force = 55, .shake = kHeavyShake, .fuseSeconds = 3.0f};

// Both Require calls go by path, so the explosion and the shake must be defined before a builder
// gets here. AddFuse reads the delay set below, so it has to come after this.
Bomb& AddBomb(SceneObject& root, const Charge& charge) {
    auto& bomb = root.Add<Bomb>();
    bomb.explosionPrefab = Resources::Require<engine::Template>(kExplosion);
    bomb.explosionRadius = charge.radius;
    bomb.explosionDamage = charge.damage;
    bomb.explosionForce = charge.force;
    bomb.delayBeforeExplode = charge.fuseSeconds;
    bomb.cameraShakeConfig = Resources::Require<CameraShakeConfig>(charge.shake);
    return bomb;
}

void AddSputter(SceneObject& object) {
    // clang-format off
    auto& sparks = AddBursts(object, {
        {.Sprite = "effects/spark", .Count = 2, .Life = {0.15f, 0.35f}, .Speed = {2, 4.5f}, .Size = 0.6f,
         .Direction = 90, .Spread = 120, .Gravity = 1, .Streaks = true},
    });
    // clang-format on
    sparks.Loop = true;

    auto& hiss = object.Add<engine::AudioSource>();
    // Takes the first clip, so at least one must exist under this name.
    hiss.Clip = engine::LoadAudioClips("weapons/fuse").front();
    hiss.PlayOnCreate = true;
    hiss.SpatialBlend = 1.0f;
    hiss.MinDistance = 9.0f;
    hiss.DopplerLevel = 0.0f;
}

// Blinks ever faster.
void Burn(SceneObject& fuse, float progress) {
    for (const auto& child : fuse.Children()) child->SetActive(true);
    // The product grows from 0 to 6 over the fuse, which gives six blinks, and its slope rises
    // from 3 to 9, which makes them quicken. Halfway it is 0.5 * 1.5 * 3 = 2.25, whose fraction
    // 0.25 is below one half, so the glow shows.
    const bool isBright = engine::Repeat(progress * (1.0f + progress) * kBlinks / 2.0f, 1.0f) < 0.5f;
    fuse.GetInChildren<engine::SpriteRenderer>()->SetEnabled(isBright);
}

// Switches off the children and not the fuse itself: the animator sits on the fuse, and an
// inactive animator is not stepped, so it could never light again.
void PutOut(SceneObject& fuse, float /*progress*/) {
    for (const auto& child : fuse.Children()) child->SetActive(false);
}

// Once lit, it sputters at `wick`, and a glowing copy of the bomb's sprite blinks over it.
void AddFuse(Bomb& bomb, Vec2 wick) {
    // The bomb's object must already have its sprite, since the glow copies both the picture and
    // the sorting order.
    const auto look = bomb.Get<engine::SpriteRenderer>();
    SceneObject& fuse = bomb.Object().AddChild("Fuse");
    auto& glow = fuse.AddChild("Glow").Add<engine::SpriteRenderer>(look->Sprite, look->SortingOrder + 2);
    glow.Material = engine::MakeMaterial(engine::Shaders::kAdditive);
    AddSputter(fuse.AddChild("Wick", wick));
    // Hides the glow and the wick at once, without waiting for the animator's first step.
    PutOut(fuse, 0.0f);

    bomb.animator = fuse.Add<engine::Animator>();
    // The delay is copied at build time, so a later change to the bomb's delay would not alter the
    // pace of the blinking.
    bomb.animator->States = {{.Name = "Idle", .Apply = PutOut},
                             {.Name = "Lit", .Seconds = bomb.delayBeforeExplode, .Apply = Burn}};
    // Without a From, the first one leaves any state but Lit, so a second fuse trigger does not
    // restart a burning fuse. Only a burning fuse can be put out.
    bomb.animator->Transitions = {{.To = "Lit", .Trigger = std::string(Bomb::kFuseTrigger)},
                                  {.From = "Lit", .To = "Idle", .Trigger = std::string(Bomb::kPutOutTrigger)}};
}

void BuildGrenade(SceneObject& root) {
    AddSprite(root, kGrenadeSprite, DrawOrder::kGuns);
    root.Add<engine::RigidBody>();
    // The top edge is at -0.031 + 0.3125, about 0.28, so the wick at 0.3 sits just above the
    // collider.
    root.Add<engine::BoxCollider>(Vec2(0.5f, 0.625f), Vec2(0.0f, -0.031f));
    AddEntity(root, {.Material = Materials::kGunMetal, .Volume = 0.3f, .HitPoints = 18.0f});
    AddFuse(AddBomb(root, kGrenade), {0.0f, 0.3f});
    AddActivateButton(AddParameters<ExplosionParameters>(root));
    root.Add<BombView>();
}

// The bang and the smoke where a shell leaves the barrel.
class CannonReport : public Component {
public:
    void OnCreate() override {
        Resources::Require<engine::Template>(kCannonSmoke)->Instantiate({.Position = Position()});
        const auto sound = Game::Audio::SoundManager::Instance();
        if (sound) sound->PlayAt(FindSound("weapons/cannon"), Position());
    }
};

// Sets a shell off at the first thing that it hits.
class ImpactFuse : public Component {
public:
    // Needs a Bomb on the same object. The contact is ignored, so whatever is touched sets it off.
    void OnContactBegin(const engine::Contact& /*contact*/) override { Get<Bomb>()->ExplodeImmediate(); }
};

void BuildShell(SceneObject& root) {
    AddSprite(root, "vehicles/tank_shell", DrawOrder::kGuns);
    auto& trail = root.Add<engine::TrailRenderer>();
    trail.Sprite = engine::LoadSprite("effects/trail");
    // One below the shell, so that the trail is drawn behind it.
    trail.SortingOrder = DrawOrder::kGuns - 1;
    trail.WidthMultiplier = 0.35f;
    trail.Colors = engine::Gradient::Between(Color::Hex(0xffd94a), Color::Hex(0xc7cedb, 0.0f));

    root.Add<engine::RigidBody>();
    root.Add<engine::BoxCollider>(Vec2(0.875f, 0.375f));
    AddEntity(root, {.Material = Materials::kAirframe, .Mass = 160.0f});
    AddBomb(root, kShell);
    root.Add<ImpactFuse>();
    root.Add<CannonReport>();
}

void DefineShake(std::string_view path, float seconds, float magnitude) {
    // Captures the two numbers by copy, so the callback does not depend on this call's arguments
    // still being there.
    Resources::Define<CameraShakeConfig>(path, [=](CameraShakeConfig& shake) {
        shake.Duration = seconds;
        shake.Magnitude = magnitude;
    });
}

}  // namespace

void AddTntCharge(SceneObject& root) { AddFuse(AddBomb(root, kTnt), {0.0f, 0.5f}); }

void DefineExplosives() {
    // The explosion, the shakes and the smoke are defined ahead of the shell and the grenade,
    // whose builders and components ask for them by path.
    DefineExplosion();
    DefineShake(kSharpShake, 0.35f, 0.18f);
    DefineShake(kHeavyShake, 0.55f, 0.3f);
    // clang-format off
    DefineBurst(kCannonSmoke, {
        {.Sprite = "effects/spark_burst", .Frames = 4, .Life = 0.16f, .Size = 3, .FadeFrom = 1, .Order = 2},
        {.Sprite = "effects/glow", .Tint = Color::Hex(0xf79a2e, 0.7f), .Life = 0.15f, .Size = 2, .FadeFrom = 0,
         .Glows = true, .Order = 1},
        {.Sprite = "effects/smoke", .Tint = Color::Hex(0xc7cedb, 0.6f), .Count = 6, .Life = {0.6f, 1.1f},
         .Speed = {1, 4}, .Size = {0.3f, 0.5f}, .Gravity = -0.3f, .Drag = 4, .Spin = 60, .EndSize = 2.2f,
         .FadeFrom = 0.2f},
    });
    // clang-format on
    engine::DefineTemplate("Projectiles/Tank Shell", BuildShell);
    DefineItem({.Type = ItemType::Firearm, .Name = "Grenade", .Order = kGrenadeOrder, .Icon = kGrenadeSprite},
               BuildGrenade);
}

}  // namespace content
