#include "content/weapons/melee.h"

#include "content/effects/blood.h"
#include "content/effects/sounds.h"
#include "content/items/item_kit.h"
#include "content/items/library.h"
#include "content/weapons/blade_kit.h"
#include "engine/core/text.h"
#include "engine/physics/rigid_body.h"
#include "game/interaction/items/weapon_view.h"
#include "game/war_ai/hands/grip_helpers.h"
#include "game/weapons/blades/melee_weapon_parameters.h"
#include "game/weapons/blades/tip_trigger_2d.h"
#include "game/weapons/blades/tool_entity.h"
#include "game/weapons/blades/tool_extra_damage.h"

namespace content {
namespace {

using enum Game::Core::ExtraToolDamageKind;
using enum TypeHand;

// What a blow deals, for each unit of its speed, to the materials that name this kind of tool.
struct Blow {
    Game::Core::ExtraToolDamageKind kind;
    float damagePerSpeed;
};

struct MeleeKind {
    // In lower case, also its sprite.
    std::string_view name;
    std::string_view material = Materials::kBladeMetal;
    float mass;
    ToolPart handle;
    ToolPart head;
    // A part that is wider than the handle, such as a guard.
    std::optional<ToolPart> guard{};
    Vec2 grip;
    // Near the middle of its picture, where a finger takes it, so that it hangs level.
    Vec2 balancePoint{};
    TypeHand hands = OneHand;
    // How far the arm that holds it is raised; the weapon points as far above the horizontal.
    float armAngle = 60.0f;
    std::optional<Edge> edge{};
    std::optional<Blow> blow{};
};

// clang-format off
constexpr MeleeKind kMeleeWeapons[] = {
    {.name = "Knife", .mass = 0.8f, .handle = {{0.438f, 0.312f}, {-0.312f, 0}}, .head = {{0.625f, 0.312f}, {0.219f, 0}},
     .grip = {-0.312f, 0}, .armAngle = 45,
     .edge = Edge{.Size = {0.54f, 0.28f}, .Center = {0.18f, 0}, .Damage = 10, .DamagePerSpeed = 0.7f}},
    {.name = "Sword", .mass = 1.3f, .handle = {{0.562f, 0.312f}, {-0.656f, 0}}, .head = {{1.312f, 0.312f}, {0.281f, 0}},
     .guard = ToolPart{{0.25f, 0.562f}, {-0.375f, 0}}, .grip = {-0.625f, 0},
     .edge = Edge{.Size = {1.16f, 0.28f}, .Center = {0.21f, 0}, .Damage = 18, .DamagePerSpeed = 1.3f}},
    {.name = "Spear", .mass = 1.4f, .handle = {{1.938f, 0.25f}, {-0.406f, 0}}, .head = {{0.812f, 0.438f}, {0.969f, 0.031f}},
     .grip = {-0.375f, 0}, .hands = TwoHand, .armAngle = 25,
     .edge = Edge{.Size = {0.66f, 0.28f}, .Center = {0.9f, 0.031f}, .Damage = 16, .DamagePerSpeed = 1.2f}},
    // Flesh names no kind of tool, and neither do glass and metal.
    {.name = "Bat", .material = Materials::kHardwood, .mass = 1.9f, .handle = {{0.75f, 0.25f}, {-0.531f, 0}},
     .head = {{1.062f, 0.375f}, {0.375f, 0}}, .grip = {-0.594f, 0}, .blow = Blow{None, 1.0f}},
    {.name = "Hatchet", .mass = 1.2f, .handle = {{0.75f, 0.25f}, {-0.219f, 0.156f}}, .head = {{0.438f, 0.688f}, {0.375f, 0}},
     .grip = {-0.344f, 0.156f}, .balancePoint = {0.05f, 0.156f},
     .edge = Edge{.Size = {0.38f, 0.6f}, .Center = {0.35f, 0}, .Damage = 15, .DamagePerSpeed = 1.2f},
     .blow = Blow{Axe, 2.5f}},
    // Its head spans several limbs, which a swaying victim keeps bringing into it: only speed makes it deadly.
    {.name = "Pickaxe", .mass = 1.6f, .handle = {{1.062f, 0.25f}, {-0.188f, 0}}, .head = {{0.375f, 1.25f}, {0.469f, 0}},
     .grip = {-0.406f, 0}, .hands = TwoHand,
     .edge = Edge{.Size = {0.32f, 1.1f}, .Center = {0.45f, 0}, .Damage = 5, .DamagePerSpeed = 1.6f},
     .blow = Blow{Pickaxe, 4.5f}},
    {.name = "Shovel", .mass = 1.5f, .handle = {{1.25f, 0.25f}, {-0.375f, 0}}, .head = {{0.75f, 0.625f}, {0.625f, 0}},
     .guard = ToolPart{{0.312f, 0.5f}, {-0.844f, 0}}, .grip = {-0.438f, 0}, .hands = TwoHand, .armAngle = 40,
     .edge = Edge{.Size = {0.62f, 0.56f}, .Center = {0.57f, 0}, .Damage = 8, .DamagePerSpeed = 0.8f},
     .blow = Blow{Shovel, 2.2f}},
};
// clang-format on

// Lays the weapon across the fist: the one angle that looks the same to either side.
constexpr float kAngleInHand = 45.0f;
constexpr float kBlowBaseDamage = 1.0f;
// Of a blunt weapon in a fighter's hand, to one limb at a time.
constexpr float kSwingDamage = 16.0f;
constexpr float kTipLength = 0.2f;

std::string SpriteOf(const MeleeKind& kind) { return "melee/" + engine::ToLower(kind.name); }

void Sharpen(ToolEntity& tool, MeleeWeaponView& view, const MeleeKind& kind) {
    AddEdge(tool, *kind.edge);
    tool.penetrateSfx = FindSound("weapons/stab");
    tool.jointCreateSfx = FindSound("weapons/blade_stick");
    tool.jointBreakSfx = FindSound("weapons/blade_pull");
    tool.jointBreakParticles = BloodSpurt();

    const Vec2 tip = kind.head.Center + Vec2((kind.head.Size.x - kTipLength) / 2.0f, 0.0f);
    view._tipTrigger2D = AddZone(tool.Object(), "Tip", {kTipLength, kind.head.Size.y}, tip).Add<TipTrigger2D>();
}

void AddBlow(SceneObject& root, const Blow& blow) {
    auto& extra = root.Add<ToolExtraDamage>();
    extra.toolKind = blow.kind;
    extra.baseDamage = kBlowBaseDamage;
    extra.speedCoef = blow.damagePerSpeed;
    // The zone around a blade would strike what the blade never touched.
    extra.applyOnTriggers = false;
}

void AddSwingZone(SceneObject& root, const ToolPart& head) {
    SceneObject& zone = AddZone(root, "Swing Zone", head.Size, head.Center);
    zone.Add<SwingZone>();
    zone.Add<ToolExtraDamage>().baseDamage = kSwingDamage;
}

void BuildMeleeWeapon(SceneObject& root, const MeleeKind& kind) {
    AddSprite(root, SpriteOf(kind), DrawOrder::kBlades);
    root.Add<engine::RigidBody>();
    AddToolCollider(root, kind.handle, kind.head,
                    kind.guard ? std::span(&*kind.guard, 1) : std::span<const ToolPart>());
    auto& tool = AddEntity<ToolEntity>(root, {.Material = kind.material, .Mass = kind.mass});
    tool.centerOfMass = root.AddChild(std::string(kCenterOfMassName), kind.balancePoint);
    AddParameters<MeleeWeaponParameters>(root);

    auto& view = root.Add<MeleeWeaponView>();
    view.TypeHand = kind.hands;
    view._rotation = kAngleInHand;
    view._rotationArm = kind.armAngle;
    view.ConnectPoint = root.AddChild("Grip", kind.grip);

    if (kind.edge) {
        Sharpen(tool, view, kind);
    } else {
        AddSwingZone(root, kind.head);
    }
    if (kind.blow) AddBlow(root, *kind.blow);
}

}  // namespace

void DefineMeleeWeapons() {
    int order = 0;
    for (const MeleeKind& kind : kMeleeWeapons) {
        DefineItem({.Type = ItemType::Weapon, .Name = kind.name, .Order = ++order, .Icon = SpriteOf(kind)},
                   [&kind](SceneObject& root) { BuildMeleeWeapon(root, kind); });
    }
}

}  // namespace content
