/*
 * Defines the decals, sprays and flesh bits that wounds leave, and attaches them to limbs and
 * materials. DefineBlood registers the templates under the paths below, while AddStains, AddGore
 * and BloodSpurt only look them up and so need it to have run. Each spray passes through
 * MakeBleed, which gives the drops their look and fall and the splat that they leave on landing.
 */
#include "content/effects/blood.h"

#include "content/effects/bursts.h"
#include "content/effects/sounds.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/flesh/flesh.h"
#include "game/effects/blood/blood_color_router.h"
#include "game/effects/blood/blood_decal.h"
#include "game/effects/blood/blood_particle.h"
#include "game/effects/pool/particle_dust.h"

namespace content {
namespace {

constexpr Color kFreshBlood = Color::Hex(0xb8323c);
constexpr Color kDarkBlood = Color::Hex(0x8a2234);
constexpr Color kBruiseShade{0.8f, 0.7f, 0.7f, 0.6f};
constexpr Color kGreenBlood = Color::Hex(0x79c93a);

constexpr std::string_view kSplat = "Effects/Blood Splat";
constexpr std::string_view kStain = "Effects/Blood Stain";
constexpr std::string_view kBruise = "Effects/Bruise";
// "Blood" in the name hangs a hit's effect on what was hit.
constexpr std::string_view kSpray = "Effects/Blood Spray";
constexpr std::string_view kGush = "Effects/Blood Gush";
constexpr std::string_view kSpurt = "Effects/Blood Spurt";
constexpr std::string_view kFleshBits = "Effects/Flesh Broke Particles";
// Stops the build if the path is changed so that it no longer ends in the name that
// BloodColorRouter declares.
static_assert(kFleshBits.ends_with(BloodColorRouter::kFleshBitsName));

constexpr int kVariants = 3;
// A decal that is used again would keep the stencil id of its first surface, so only the cap on live ones limits them.
constexpr int kNeverReused = 0;
constexpr float kDropGravity = 1.6f;
constexpr float kDropSeconds = 1.5f;
// A punch or a bullet is shown with the speed of the limb itself, not with that of the blow.
constexpr float kBruiseSpeed = 4.0f;
// Blood lands on the same spot, and would cover a bruise of its own size.
constexpr float kBruiseScale = 1.5f;

// On the sorting layer "Decal". Soot lies under them all.
constexpr int kBruiseOrder = 2;
constexpr int kBloodOrder = 4;

std::vector<Ref<engine::Sprite>> Variants(std::string_view name) {
    std::vector<Ref<engine::Sprite>> sprites;
    // The pictures are numbered from 1, so "bruise" loads anatomy/bruise_1 to anatomy/bruise_3.
    // Each name passed here needs all three.
    for (int i = 1; i <= kVariants; ++i) sprites.push_back(engine::LoadSprite(fmt::format("anatomy/{}_{}", name, i)));
    return sprites;
}

BloodDecal& AddDecal(SceneObject& root, std::string_view sprite, int order, BloodType type) {
    // Loads all three variants and keeps the one at a random index from 0 to 2, so marks of one
    // kind do not all look alike.
    root.Add<engine::SpriteRenderer>(Variants(sprite)[Random::Range(0, kVariants)], order).SortingLayer = "Decal";
    auto& decal = root.Add<BloodDecal>();
    decal.BloodType = type;
    decal.MaxParticlesPerType = kNeverReused;
    return decal;
}

void DefineDecals() {
    const auto shades = engine::Gradient::Between(kDarkBlood, kFreshBlood);
    // The gradient is captured by value, because the builder can run after this function has
    // returned.
    engine::DefineTemplate(kSplat, [shades](SceneObject& root) {
        AddDecal(root, "blood_splat", kBloodOrder, BloodType::Floor).colorGradient = shades;
    });
    engine::DefineTemplate(kStain, [shades](SceneObject& root) {
        AddDecal(root, "blood_stain", kBloodOrder, BloodType::Body).colorGradient = shades;
    });
    engine::DefineTemplate(kBruise, [](SceneObject& root) {
        root.SetLocalScale(kBruiseScale);
        AddDecal(root, "bruise", kBruiseOrder, BloodType::Body);
        // A bruise gets no gradient, so its shade goes straight on the renderer that AddDecal has
        // just added.
        root.Get<engine::SpriteRenderer>()->Color = kBruiseShade;
    });
}

// The order inside the builder matters: AddBursts adds the particle system that MakeBleed then
// fetches and changes. MakeBleed overwrites the sprite, color, size, lifetime, fade and gravity,
// so setting those in drops has no effect. Count, speed, radius, direction and spread come
// through.
void DefineSpray(std::string_view path, Burst drops) {
    // AddBursts loads a sprite for each burst, so a name is needed here even though MakeBleed sets
    // the same picture again.
    drops.Sprite = "anatomy/blood_drop";
    engine::DefineTemplate(path, [drops](SceneObject& root) {
        AddBursts(root, {drops}).DestroyWhenDone = true;
        MakeBleed(root);
    });
}

void BuildFleshBits(SceneObject& root) {
    // clang-format off
    auto& bits = AddBursts(root, {{.Sprite = "anatomy/flesh_bit_1", .Count = 7, .Life = {1.4f, 2.2f}, .Speed = {2.5f, 7}, .Size = {0.7f, 1.1f},
        .Radius = 0.2f, .Direction = 90, .Spread = 220, .Gravity = 1.8f, .Spin = 500, .FadeFrom = 0.8f, .Bounces = true}});
    // clang-format on
    bits.Sprites = Variants("flesh_bit");
    // The burst above names one picture, which was then replaced by all three variants. With a
    // random frame they serve as different bits of flesh, not as steps of an animation.
    bits.Sheet = engine::SheetMode::RandomFrame;
    bits.DestroyWhenDone = true;
    root.Add<ParticleDust>();
}

Ref<engine::Template> Load(std::string_view path) { return Resources::Require<engine::Template>(path); }

}  // namespace

// The object must already have a particle system. The splat and the sound are looked up here, so
// both must be defined by the time this runs.
BloodParticle& MakeBleed(SceneObject& object) {
    engine::ParticleSystem& drops = *object.Get<engine::ParticleSystem>();
    drops.SortingLayer = "Effects";
    drops.Sprites = {engine::LoadSprite("anatomy/blood_drop")};
    drops.StartColor = kFreshBlood;
    drops.StartSize = {0.55f, 1.15f};
    drops.StartLifetime = kDropSeconds;
    // The fade begins at 0.85 of the lifetime, so a drop that meets nothing stays solid for about
    // 1.28 of its 1.5 seconds.
    drops.ColorOverLifetime = engine::Gradient::FadeOut(0.85f);
    drops.GravityScale = kDropGravity;
    drops.Collision.Layers = ParticleSurfaces();

    auto& blood = object.Add<BloodParticle>();
    blood.sound = FindSound("bodies/blood_splash");
    blood.bloodDecalPrefab = Load(kSplat);
    return blood;
}

void AddStains(Flesh& flesh) {
    flesh.bruiseVel = kBruiseSpeed;
    flesh.bloodDecalPrefab = Load(kStain);
    flesh.bruiseDecalPrefab = Load(kBruise);
}

void AddGore(Game::Core::MaterialDefinition& material) {
    material.HitParticlesPrefabs = {Load(kSpray)};
    // A break throws solid bits as well as a gush of 24 drops, where a hit gives only the spray of
    // 7.
    material.BreakParticlesPrefabs = {Load(kFleshBits), Load(kGush)};
}

Ref<engine::Template> BloodSpurt() { return Load(kSpurt); }

void DefineBlood() {
    // The decals come first, since the builders of the sprays require the splat template through
    // MakeBleed.
    DefineDecals();
    DefineSpray(kSpray, {.Count = 7, .Speed = {2, 5.5f}, .Radius = 0.08f, .Direction = 90, .Spread = 220});
    DefineSpray(kGush, {.Count = 24, .Speed = {2, 8}, .Radius = 0.2f, .Direction = 90, .Spread = 260});
    // Direction keeps its default of 0 and the spread is narrow, which sends the drops to the
    // effect's right. The spray and the gush are wide and centered on 90, straight up.
    DefineSpray(kSpurt, {.Count = 12, .Speed = {2, 7}, .Radius = 0.08f, .Spread = 50});
    engine::DefineTemplate(kFleshBits, BuildFleshBits);
    // Green blood needs both parts: the color for the drops and its own pictures for the bits of
    // flesh, numbered 1 to 3 like the others.
    Resources::Define<BloodColorSO>(BloodColorSO::kPath, [](BloodColorSO& green) {
        green.Color = kGreenBlood;
        green.Sprites = Variants("flesh_bit_green");
    });
}

}  // namespace content
