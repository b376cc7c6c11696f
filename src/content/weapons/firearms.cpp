/*
 * Turns a table of guns into inventory items. Each row of kGuns holds the handling, the shot, the
 * muzzle flash and the geometry of one gun, and BuildGun assembles an object from it: sprite, body
 * and colliders first, then the gun entity with its shot, sound and flash, and last the parameters
 * and the view that a hand holds it by. DefineFirearms registers the bullets before the guns,
 * because SetShot loads a bullet by name. A new gun with the same behaviour needs only a new row.
 */
#include "content/weapons/firearms.h"

#include "content/effects/bursts.h"
#include "content/items/item_kit.h"
#include "content/items/library.h"
#include "content/weapons/bullets.h"
#include "game/interaction/items/weapon_view.h"
#include "game/weapons/guns/bullet_entity_2d.h"
#include "game/weapons/guns/gun_parameters.h"
#include "game/weapons/guns/short_gun_entity_2d.h"

namespace content {
namespace {

// Level with an arm that is stretched out.
constexpr float kAngleInHand = -45.0f;
// Used both for the burst and for cutting the sheet, so both flash pictures must hold this many
// frames.
constexpr int kFlashFrames = 3;

struct Box {
    Vec2 size;
    Vec2 center;
};

// All positions are relative to the gun's own origin. The muzzle sits at the front end of the
// barrel box, for the pistol at 0.875 / 2, about 0.438. The sniper rifle differs: its long box is
// the foot, 2.375 wide, and the muzzle is at the end of that one, about 1.188.
struct Shape {
    Box barrel;
    // The gun balances over it, so that it stands level on the floor.
    Box foot;
    Vec2 grip;
    Vec2 muzzle;
};

struct Shot {
    std::string_view bullet;
    float speed;
    // A bullet of scale 0.25 deals four times this.
    float damage;
    float push;
    // In seconds. The machine gun's 0.06 allows at most about 16 shots a second, the pistol's 0.35
    // fewer than three.
    float cooldown;
    // The largest deviation in degrees. The shotgun and the sniper rifle leave it at zero.
    float spread = 0.0f;
    float recoil;
    // Zero makes a plain gun; any other count makes AddGunEntity choose the shotgun entity.
    int pellets = 0;
};

struct Flash {
    std::string_view sprite;
    // The flash is drawn at 85 to 100 percent of this, so 0.68 to 0.8 for the pistol, and the glow
    // at the full size.
    float size;
    float smoke;
    bool ejectsCasing = true;
};

struct GunKind {
    std::string_view name;
    // Of its sprite in guns/ and of its sound in weapons/.
    std::string_view file;
    TypeHand hands;
    float mass;
    Shot shot;
    Flash flash;
    Shape shape;
};

constexpr std::string_view kSmallFlash = "effects/muzzle_flash";
constexpr std::string_view kLargeFlash = "effects/muzzle_flash_large";

// In the order of the tab.
// clang-format off
constexpr GunKind kGuns[] = {
    {"Pistol", "pistol", TypeHand::OneHand, 1.0f,
     {.bullet = Bullets::kLight, .speed = 40, .damage = 10, .push = 0.25f, .cooldown = 0.35f, .spread = 2, .recoil = 0.7f},
     {kSmallFlash, 0.8f, 0.15f},
     {{{0.875f, 0.312f}, {0, 0.094f}}, {{0.375f, 0.25f}, {-0.219f, -0.188f}}, {-0.219f, -0.062f}, {0.438f, 0.125f}}},
    {"Revolver", "revolver", TypeHand::OneHand, 1.3f,
     {.bullet = Bullets::kHeavy, .speed = 44, .damage = 16, .push = 0.25f, .cooldown = 0.8f, .spread = 1, .recoil = 0.7f},
     {kSmallFlash, 1.25f, 0.3f, false},
     {{{0.938f, 0.312f}, {0.062f, 0.094f}}, {{0.375f, 0.312f}, {-0.344f, -0.156f}}, {-0.344f, -0.094f}, {0.531f, 0.125f}}},
    {"Carbine", "carbine", TypeHand::TwoHand, 1.6f,
     {.bullet = Bullets::kLight, .speed = 52, .damage = 8, .push = 0.15f, .cooldown = 0.16f, .spread = 2.5f, .recoil = 0.7f},
     {kSmallFlash, 1.05f, 0.18f},
     {{{1.688f, 0.312f}, {0, 0.062f}}, {{0.688f, 0.25f}, {-0.188f, -0.219f}}, {-0.406f, -0.094f}, {0.844f, 0.125f}}},
    {"Machine Gun", "machine_gun", TypeHand::TwoHand, 2.0f,
     {.bullet = Bullets::kTracer, .speed = 46, .damage = 5, .push = 0.2f, .cooldown = 0.06f, .spread = 6, .recoil = 1.5f},
     {kLargeFlash, 0.7f, 0.15f},
     {{{2.0f, 0.312f}, {0, 0.094f}}, {{0.812f, 0.312f}, {-0.281f, -0.219f}}, {-0.562f, -0.062f}, {1.0f, 0.094f}}},
    {"Shotgun", "shotgun", TypeHand::TwoHand, 1.8f,
     {.bullet = Bullets::kPellet, .speed = 36, .damage = 12, .push = 0.6f, .cooldown = 1.0f, .recoil = 1.4f, .pellets = 5},
     {kLargeFlash, 1.1f, 0.45f},
     {{{1.375f, 0.375f}, {0.188f, 0.031f}}, {{1.125f, 0.312f}, {-0.312f, -0.094f}}, {-0.469f, -0.031f}, {0.875f, 0.094f}}},
    {"Sniper Rifle", "sniper_rifle", TypeHand::TwoHand, 2.0f,
     {.bullet = Bullets::kLongRange, .speed = 85, .damage = 32, .push = 0.25f, .cooldown = 1.6f, .recoil = 1.6f},
     {kLargeFlash, 1.3f, 0.35f},
     {{{0.688f, 0.25f}, {-0.219f, 0.219f}}, {{2.375f, 0.375f}, {0, -0.094f}}, {-0.656f, -0.094f}, {1.188f, 0}}},
};
// clang-format on

// None of the systems plays by itself: the gun has each emit once a shot.
engine::ParticleSystem& AddFlash(SceneObject& root, const GunKind& kind) {
    const Flash& look = kind.flash;
    // clang-format off
    auto& flash = AddBursts(root.AddChild("Flash", kind.shape.muzzle), {
        {.Sprite = look.sprite, .Frames = kFlashFrames, .Life = 0.075f, .Size = {look.size * 0.85f, look.size},
         .FadeFrom = 1, .Order = 2},
        {.Sprite = "effects/glow", .Tint = Color::Hex(0xf79a2e, 0.45f), .Life = 0.08f, .Size = look.size,
         .FadeFrom = 0, .Glows = true, .Order = 1},
        {.Sprite = "effects/smoke", .Tint = Color::Hex(0xc7cedb, 0.55f), .Life = {0.4f, 0.7f}, .Speed = {2, 4},
         .Size = look.smoke, .Spread = 30, .Gravity = -0.4f, .Drag = 4, .Spin = 60, .EndSize = 2.5f, .FadeFrom = 0.1f},
    });
    // The casing hangs under the flash, so its offset is measured from the muzzle. Subtracting the
    // muzzle's x puts it 0.25 ahead of the grip: for the pistol -0.219 - 0.438 + 0.25 = -0.407,
    // which is 0.031 from the gun's origin.
    if (look.ejectsCasing) {
        AddBursts(flash.Object().AddChild("Casing", {kind.shape.grip.x - kind.shape.muzzle.x + 0.25f, 0.0f}), {
            {.Sprite = "guns/casing", .Life = 1.2f, .Speed = {2, 4}, .Size = 0.7f, .Direction = 180, .Spread = 70,
             .Gravity = 1.6f, .Spin = 900, .FadeFrom = 0.8f, .Bounces = true},
        });
    }
    // clang-format on
    flash.Space = engine::ParticleSpace::Local;
    // Loads the frames again with the pivot at the middle of the left edge, so that the flash
    // extends forward from the muzzle instead of being centred on it.
    flash.Sprites = engine::LoadSpriteSheet(look.sprite, kFlashFrames, {0.0f, 0.5f});
    // Has to follow the casing, so that its system is found among the children and kept from
    // playing too.
    for (const auto& system : flash.GetAllInChildren<engine::ParticleSystem>()) system->PlayOnEnable = false;
    return flash;
}

GunEntity2D& AddGunEntity(SceneObject& root, const GunKind& kind) {
    const Substance substance{.Material = Materials::kGunMetal, .Mass = kind.mass};
    if (kind.shot.pellets == 0) return AddEntity<GunEntity2D>(root, substance);
    auto& shotgun = AddEntity<ShortGunEntity2D>(root, substance);
    // Sets only how many pellets there are; the new entries are value-initialised.
    shotgun.pelletAnglesDeg.resize(kind.shot.pellets);
    return shotgun;
}

void SetShot(GunEntity2D& gun, const Shot& shot) {
    gun.bulletPrefab = LoadBullet(shot.bullet);
    gun.bulletSpeed = shot.speed;
    gun.bulletDamage = shot.damage;
    gun.bulletPushImpulseScale = shot.push;
    // The same for every gun, so speed decides the reach: without drag or a hit, a pistol bullet
    // covers 40 * 2.5 = 100 units and a sniper bullet 212.5.
    gun.bulletLifetime = 2.5f;
    gun.fireCooldownSec = shot.cooldown;
    gun.bulletSpreadMaxDeg = shot.spread;
    gun.recoilScale = shot.recoil;
}

void AddGunParameters(SceneObject& root) {
    auto& parameters = AddParameters<GunParameters>(root);
    // Inserted at the front, so that ricochet comes before the parameters already in the list.
    parameters.parameters.insert(parameters.parameters.begin(), {.name = std::string(GunParameters::kRicochet),
                                                                 .sprite = engine::LoadIcon("parameters/ricochet")});
    AddActivateButton(parameters);
}

std::string SpriteOf(const GunKind& kind) { return fmt::format("guns/{}", kind.file); }

void BuildGun(SceneObject& root, const GunKind& kind) {
    const Shape& shape = kind.shape;
    AddSprite(root, SpriteOf(kind), DrawOrder::kGuns);
    root.Add<engine::RigidBody>();
    // Two boxes follow the outline better than one. The pistol's barrel spans -0.062 to 0.25 in
    // height and its foot -0.313 to -0.063, so they meet in an L and the gun rests on the foot.
    for (const Box& box : {shape.barrel, shape.foot}) AddMirrorableBox(root, box.size, box.center);

    GunEntity2D& gun = AddGunEntity(root, kind);
    SetShot(gun, kind.shot);
    gun.muzzle = root.AddChild(std::string(kMuzzleName), shape.muzzle);
    // Takes only the x of the foot. The height stays at the origin, which puts the weight straight
    // above the middle of the foot.
    gun.centerOfMass = root.AddChild(std::string(kCenterOfMassName), {shape.foot.center.x, 0.0f});
    gun.fireSfx = FindSound(fmt::format("weapons/{}", kind.file));
    gun.fireParticles = AddFlash(root, kind);
    AddGunParameters(root);

    auto& view = root.Add<FirearmView>();
    view.TypeHand = kind.hands;
    view._rotation = kAngleInHand;
    view.ConnectPoint = root.AddChild("Grip", shape.grip);
}

}  // namespace

void DefineFirearms() {
    DefineBullets();
    int order = 0;
    for (const GunKind& kind : kGuns) {
        // Counts from 1 in table order, so moving a row moves the gun in its tab.
        DefineItem({.Type = ItemType::Firearm, .Name = kind.name, .Order = ++order, .Icon = SpriteOf(kind)},
                   [&kind](SceneObject& root) { BuildGun(root, kind); });
    }
}

}  // namespace content
