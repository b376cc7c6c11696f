#include "content/materials/materials.h"

#include "content/effects/debris.h"

namespace content {
namespace {

using Game::Core::MaterialDefinition;
using enum Game::Core::ExtraToolDamageKind;
using namespace Materials;

constexpr float kNever = 0.0f;
// A blade or syringe that is dragged by one end must not whirl about the finger.
constexpr float kSteadyInHand = 8.0f;

// Mass and hit points are those of one unit of volume, which is one block.
struct SolidKind {
    std::string_view name;
    // The family of its sounds and debris.
    std::string_view sound;
    float mass;
    float hitPoints;
    // The speed at which one contact destroys a unit of it.
    float breakSpeed;
    float friction = 0.6f;
    float bounciness = 0.05f;
    Game::Core::ExtraToolDamageKind tool = None;
    // The slowest contact that is heard.
    float knockSpeed = 4.0f;
    float linearDrag = 0.1f;
    float angularDrag = 1.0f;
};

// Blocks weigh about 4, so that an arm of some eight of them overloads a lever.
// clang-format off
constexpr SolidKind kSolids[] = {
    {.name = kGlass,    .sound = "glass",    .mass = 3.0f, .hitPoints = 12,  .breakSpeed = 15, .friction = 0.3f},
    {.name = kSand,     .sound = "sand",     .mass = 4.0f, .hitPoints = 22,  .breakSpeed = 19, .friction = 0.9f, .bounciness = 0, .tool = Shovel},
    {.name = kSoil,     .sound = "soil",     .mass = 4.0f, .hitPoints = 30,  .breakSpeed = 21, .friction = 0.8f, .bounciness = 0, .tool = Shovel},
    {.name = kPlanks,   .sound = "wood",     .mass = 3.2f, .hitPoints = 40,  .breakSpeed = 22, .bounciness = 0.1f, .tool = Axe},
    {.name = kTimber,   .sound = "wood",     .mass = 3.9f, .hitPoints = 60,  .breakSpeed = 24, .bounciness = 0.1f, .tool = Axe},
    {.name = kBrick,    .sound = "brick",    .mass = 4.5f, .hitPoints = 80,  .breakSpeed = 26, .friction = 0.7f, .tool = Pickaxe},
    {.name = kStone,    .sound = "stone",    .mass = 5.0f, .hitPoints = 110, .breakSpeed = 28, .friction = 0.7f, .tool = Pickaxe},
    {.name = kObsidian, .sound = "obsidian", .mass = 5.5f, .hitPoints = 200, .breakSpeed = 31, .friction = 0.5f},
    {.name = kSteel,    .sound = "metal",    .mass = 6.0f, .hitPoints = 300, .breakSpeed = 38, .friction = 0.5f},
    {.name = kTnt,      .sound = "tnt",      .mass = 3.5f, .hitPoints = 25,  .breakSpeed = 23},
    // Its wheels are only drawn: it slides, and must not clatter all the way.
    {.name = kCart,     .sound = "metal",    .mass = 8.0f, .hitPoints = 140, .breakSpeed = 30, .friction = 0.05f, .knockSpeed = 6},
    {.name = kMattress, .sound = "cloth",    .mass = 15,   .hitPoints = 60,  .breakSpeed = 22, .friction = 0.8f, .tool = Axe},

    {.name = kBladeMetal, .sound = "metal",   .mass = 4, .hitPoints = 4000, .breakSpeed = kNever, .friction = 0.4f, .angularDrag = kSteadyInHand},
    {.name = kGunMetal,   .sound = "metal",   .mass = 4, .hitPoints = 2000, .breakSpeed = kNever, .friction = 0.5f},
    {.name = kHardwood,   .sound = "wood",    .mass = 4, .hitPoints = 2000, .breakSpeed = kNever, .bounciness = 0.2f},
    {.name = kPlastic,    .sound = "plastic", .mass = 4, .hitPoints = 1000, .breakSpeed = kNever, .bounciness = 0.15f, .angularDrag = kSteadyInHand},

    {.name = kHull,     .sound = "metal", .mass = 100, .hitPoints = 400, .breakSpeed = 42, .friction = 0.4f},
    {.name = kAirframe, .sound = "metal", .mass = 100, .hitPoints = 300, .breakSpeed = 32, .linearDrag = 1},
    {.name = kScrap,    .sound = "metal", .mass = 6,   .hitPoints = 120, .breakSpeed = 35, .bounciness = 0.2f},
};
// clang-format on

// A fall of 3 units ends at 11 units a second.
constexpr float kHarmlessSpeed = 12.0f;
// A contact is seen and heard only when it counts as damage, so a harmless knock deals an amount too small to register.
// It is also what shatters a fallen lever where it lands.
constexpr float kKnockFactor = 1e-7f;
// Between two knocks against the same thing, as when sliding along it.
constexpr float kKnockSeconds = 0.2f;
constexpr float kDamagePerSpeed = 0.1f;

std::string PathOf(std::string_view name) { return "Materials/Physical/" + std::string(name); }

void FillSolid(MaterialDefinition& material, const SolidKind& kind) {
    material.Density = kind.mass;
    material.BaseHPPerUnit = kind.hitPoints;
    material.Friction = kind.friction;
    material.Bounciness = kind.bounciness;
    material.LinearDrag = kind.linearDrag;
    material.AngularDrag = kind.angularDrag;
    material.extraDamageTool = kind.tool;

    material.PerColliderCooldown = kKnockSeconds;
    material.MinDamage = kKnockFactor * kind.knockSpeed * kDamagePerSpeed;
    if (kind.breakSpeed == kNever) {
        material.VelocityCurve = engine::Curve::Constant(kKnockFactor);
    } else {
        const float breakFactor = kind.hitPoints / (kind.breakSpeed * kDamagePerSpeed);
        material.VelocityCurve =
            engine::Curve::Linear({{kHarmlessSpeed, kKnockFactor}, {kind.breakSpeed, breakFactor}});
    }
    AddFeedback(material, kind.sound);
}

// Pieces tumble by the dozen. With dust at every knock they would crowd the burst that made them out of the cap on
// particle systems.
void FillRubble(MaterialDefinition& material, const SolidKind& kind) {
    FillSolid(material, kind);
    material.BreakParticlesPrefabs = std::exchange(material.HitParticlesPrefabs, {});
}

// Falls bruise a limb; only a violent throw maims it.
void FillFlesh(MaterialDefinition& material, float friction) {
    material.Density = 4.0f;
    material.BaseHPPerUnit = 100.0f;
    material.Friction = friction;
    material.Bounciness = 0.0f;
    material.LinearDrag = 0.5f;
    material.AngularDrag = 3.0f;
    material.ImpactDamageScale = 0.6f;
    material.MinDamage = 1.0f;
    material.VelocityCurve = engine::Curve::Linear({{25.0f, 1.0f}, {35.0f, 60.0f}});
    AddFeedback(material, "flesh");
}

// A rolling wheel passes the floor at the vehicle's speed, which would count as one long impact.
void FillRubber(MaterialDefinition& material) {
    material.Density = 10.0f;
    material.BaseHPPerUnit = 100.0f;
    material.Friction = 2.0f;
    material.AngularDrag = 0.3f;
    material.EnableImpactDamage = false;
    AddFeedback(material, "plastic");
}

}  // namespace

Ref<MaterialDefinition> LoadMaterial(std::string_view name) {
    return Resources::Require<MaterialDefinition>(PathOf(name));
}

std::string RubbleOf(std::string_view name) { return std::string(name) + " Rubble"; }

void DefineMaterials() {
    const auto define = [](std::string_view name, std::function<void(MaterialDefinition&)> fill) {
        Resources::Define<MaterialDefinition>(PathOf(name), std::move(fill));
    };
    for (const SolidKind& kind : kSolids) {
        define(kind.name, [&kind](MaterialDefinition& material) { FillSolid(material, kind); });
        define(RubbleOf(kind.name), [&kind](MaterialDefinition& material) { FillRubble(material, kind); });
    }
    define(kFlesh, [](MaterialDefinition& material) { FillFlesh(material, 0.3f); });
    // Feet that grip harder catch on the floor in the first strides of a walk to the right.
    define(kLegFlesh, [](MaterialDefinition& material) { FillFlesh(material, 2.2f); });
    define(kRubber, FillRubber);
}

}  // namespace content
