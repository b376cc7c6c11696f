#include "content/weapons/syringes.h"

#include "content/effects/sounds.h"
#include "content/items/item_kit.h"
#include "content/items/library.h"
#include "content/weapons/blade_kit.h"
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/interaction/items/item_views.h"
#include "game/weapons/syringes/dublicate_controller.h"
#include "game/weapons/syringes/dublicate_syringe.h"
#include "game/weapons/syringes/rainbow_syringe.h"
#include "game/weapons/syringes/scale_syringe.h"
#include "game/weapons/syringes/seizure_syringe.h"
#include "game/weapons/syringes/sleep_syringe.h"
#include "game/weapons/syringes/smile_syringe.h"
#include "game/weapons/syringes/syringe_router.h"

namespace content {
namespace {

constexpr float kMass = 0.6f;
constexpr Vec2 kBarrelSize{1.188f, 0.375f};
constexpr Vec2 kBarrelCenter{-0.219f, 0.0f};
constexpr Vec2 kNeedleSize{0.438f, 0.125f};
constexpr Vec2 kNeedleCenter{0.594f, 0.0f};
// The flange and the plunger's thumb rest stand out of the barrel.
constexpr ToolPart kRims[] = {{{0.188f, 0.625f}, {-0.406f, 0.0f}}, {{0.188f, 0.5f}, {-0.719f, 0.0f}}};
// It pricks without harm, and so never ends a character's fear.
constexpr Edge kNeedle{.Size = {0.46f, 0.2f}, .Center = {0.52f, 0.0f}, .Damage = 0, .DamagePerSpeed = 0};
// One that swings from a finger must still go in.
constexpr float kFastestSpin = 540.0f;

// The liquid shrinks toward its right edge, at the needle.
constexpr Vec2 kLiquidEdge{0.25f, 0.0f};
constexpr Vec2 kLiquidPivot{1.0f, 0.5f};
constexpr int kLiquidOrder = DrawOrder::kBlades + 2;
constexpr float kInjectSeconds = 0.6f;

template <typename T>
SyringeEntity2D& AddKind(SceneObject& root) {
    return AddEntity<T>(root, {.Material = Materials::kPlastic, .Mass = kMass});
}

// A limb remembers only the entities whose own object has met it as a trigger, and copies only those.
SyringeEntity2D& AddTwin(SceneObject& root) {
    AddMirrorableBox(root, kNeedleSize, kNeedleCenter).SetTrigger(true);
    return AddKind<DublicateSyringe>(root);
}

struct SyringeKind {
    std::string_view name;
    int order;
    // What the names of its sprites begin with.
    std::string_view look;
    SyringeEntity2D& (*add)(SceneObject& root);
    // The liquid's picture holds the shading that this tint, which the inventory's button shows, multiplies.
    Color liquid = engine::kWhite;
    // Drawn on the liquid untinted, since no tint makes white.
    bool hasMarks = false;
};

constexpr SyringeKind kSyringes[] = {
    {"Twin Syringe", 1, "twin", AddTwin, Color::Hex(0xb0e8f5), true},
    {"Growth Syringe", 2, "growth", AddKind<ScaleSyringe>, Color::Hex(0xc2e07a), true},
    {"Seizure Syringe", 3, "seizure", AddKind<SeizureSyringe>, Color::Hex(0xffd94a), true},
    {"Sleep Syringe", 4, "sleep", AddKind<SleepSyringe>, Color::Hex(0xb07ae0), true},
    {"Smile Syringe", 5, "smile", AddKind<SmileSyringe>, Color::Hex(0xf59ab0)},
    // The inventory styles its button by this very name, so it takes no prefix. Its stripes are in the picture: the
    // button colours it with a material of its own.
    {"Rainbow Syringe Variant", 0, "rainbow", AddKind<RainbowSyringe>},
};

std::string SpriteOf(const SyringeKind& kind, std::string_view part) {
    return fmt::format("syringes/{}_{}", kind.look, part);
}

void Drain(SceneObject& root, float progress) {
    SceneObject& liquid = *root.FindChild("Liquid");
    liquid.SetLocalScale({1.0f - engine::Eased(engine::Ease::OutQuad, progress), liquid.LocalScale().y});
}

void AddLiquid(SceneObject& root, const SyringeKind& kind) {
    SceneObject& liquid = root.AddChild("Liquid", kLiquidEdge);
    liquid.Add<engine::SpriteRenderer>(engine::LoadSprite(SpriteOf(kind, "liquid"), kLiquidPivot), kLiquidOrder).Color =
        kind.liquid;
    // A child, so that they drain with it.
    if (kind.hasMarks) {
        liquid.AddChild("Marks").Add<engine::SpriteRenderer>(engine::LoadSprite(SpriteOf(kind, "marks"), kLiquidPivot),
                                                             kLiquidOrder + 1);
    }

    auto& animator = root.Add<engine::Animator>();
    animator.States = {{.Name = "Full"},
                       {.Name = "Injecting", .Seconds = kInjectSeconds, .Apply = Drain},
                       {.Name = "Empty", .Apply = Drain}};
    animator.Transitions = {{.From = "Full", .To = "Empty", .Flag = "IsEmpty"},
                            {.From = "Full", .To = "Injecting", .Trigger = "Inject"}};
}

void BuildSyringe(SceneObject& root, const SyringeKind& kind) {
    AddSprite(root, SpriteOf(kind, "barrel"), DrawOrder::kBlades);
    // It hangs level from a finger on the middle of its picture, whichever way it is flipped.
    root.Add<engine::RigidBody>().SetCenterOfMass({});
    AddToolCollider(root, {kBarrelSize, kBarrelCenter}, {kNeedleSize, kNeedleCenter}, kRims);
    SyringeEntity2D& syringe = kind.add(root);
    syringe.maxPenetrationAngularSpeed = kFastestSpin;
    syringe.jointCreateSfx = FindSound("weapons/syringe");
    syringe.jointBreakSfx = FindSound("weapons/blade_pull");
    AddEdge(syringe, kNeedle);
    AddLiquid(root, kind);
    AddParameters(root);
    root.Add<SyringeView>();
}

}  // namespace

void DefineSyringes() {
    for (const SyringeKind& kind : kSyringes) {
        DefineItem({.Type = ItemType::Syringes, .Name = kind.name, .Order = kind.order, .Icon = SpriteOf(kind, "icon")},
                   [&kind](SceneObject& root) { BuildSyringe(root, kind); });
    }
    // What the rainbow variant's liquid is drawn with on its inventory button.
    Resources::Define<engine::MaterialAsset>("Materials/Rainbow", [](engine::MaterialAsset& rainbow) {
        rainbow.Material = engine::MakeMaterial(engine::Shaders::kRainbowPulse);
    });
}

void AddSyringeControllers() {
    SceneObject& controllers = engine::CreateObject("Syringes");
    controllers.Add<SyringeController>();
    controllers.Add<DublicateController>();
}

}  // namespace content
