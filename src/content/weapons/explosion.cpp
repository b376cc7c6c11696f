#include "content/weapons/explosion.h"

#include "content/effects/bursts.h"
#include "content/items/item_kit.h"
#include "engine/animation/animator.h"
#include "game/effects/soot/soot_view.h"
#include "game/weapons/bombs/boom.h"

namespace content {
namespace {

// The sizes here are those of a blast of this radius. The blast scales them to its own.
constexpr float kRadius = 3.0f;
constexpr float kGrowthSeconds = 0.12f;
constexpr float kRingSpriteRadius = 2.0f;
constexpr float kRingSeconds = 0.3f;
constexpr int kFireballFrames = 9;
constexpr float kFireballSeconds = 0.55f;

// A sprite that `show` poses once, for a progress from 0 to 1, and that is then hidden.
SceneObject& AddShortLivedSprite(SceneObject& parent, std::string name, int order, float seconds,
                                 std::function<void(engine::SpriteRenderer&, float)> show) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& renderer = object.Add<engine::SpriteRenderer>(nullptr, order);
    renderer.SortingLayer = "Effects";
    show(renderer, 0.0f);
    const auto apply = [show = std::move(show)](SceneObject& self, float progress) {
        const auto sprite = self.Get<engine::SpriteRenderer>();
        sprite->SetEnabled(progress < 1.0f);
        if (progress < 1.0f) show(*sprite, progress);
    };
    object.Add<engine::Animator>().States = {{.Name = "Play", .Seconds = seconds, .Apply = apply}};
    return object;
}

void AddRing(SceneObject& dust) {
    const auto fade = [ring = engine::LoadSprite("effects/blast_ring")](engine::SpriteRenderer& sprite,
                                                                        float progress) {
        sprite.Sprite = ring;
        sprite.Color.a = 1.0f - progress;
    };
    AddShortLivedSprite(dust, "Ring", 3, kRingSeconds, fade).SetLocalScale(kRadius / kRingSpriteRadius);
}

void AddFireball(SceneObject& dust) {
    const auto frames = engine::LoadSpriteSheet("effects/explosion", kFireballFrames);
    const auto play = [frames](engine::SpriteRenderer& sprite, float progress) {
        sprite.Sprite = frames[static_cast<std::size_t>(progress * kFireballFrames)];
    };
    AddShortLivedSprite(dust, "Fireball", 5, kFireballSeconds, play);
}

// A particle takes its size when it is let go, so these wait until the blast has grown.
void AddAftermath(SceneObject& dust) {
    // clang-format off
    AddBursts(dust.AddChild("Aftermath"), {
        {.Sprite = "effects/smoke", .Tint = Color::Hex(0x2e2c42, 0.6f), .Count = 9, .Life = {1.0f, 1.8f},
         .Speed = {1.5f, 4.5f}, .Size = {0.6f, 1.0f}, .Radius = 0.8f, .Gravity = -0.35f, .Drag = 3, .Spin = 40,
         .EndSize = 1.8f, .FadeFrom = 0.25f},
        {.Sprite = "effects/spark", .Count = 22, .Life = {0.35f, 0.9f}, .Speed = {7, 17}, .Size = {0.8f, 1.3f},
         .Radius = 0.8f, .Gravity = 1.5f, .Drag = 1.5f, .Streaks = true, .Order = 6},
        {.Sprite = "effects/glow", .Tint = Color::Hex(0xf79a2e, 0.5f), .Life = 0.3f, .Size = 4, .FadeFrom = 0,
         .Glows = true, .Order = 4},
    });
    // clang-format on
    for (const auto& system : dust.GetAllInChildren<engine::ParticleSystem>()) {
        system->Bursts.front().Time = kGrowthSeconds * 0.7f;
        system->Duration = kGrowthSeconds;
    }
}

// The soot goes wherever the blast's circle reaches.
void AddBlast(SceneObject& root, SceneObject& dust) {
    SceneObject& object = root.AddChild("Blast");
    object.Add<engine::CircleCollider>(kRadius).SetTrigger(true);
    auto& visual = object.Add<ChangeExplosionRadius>();
    visual.deffualtR = kRadius;
    visual.dustTransform = dust;
    auto& blast = object.Add<Boom>();
    blast.expandDuration = kGrowthSeconds;
    blast.explosionSound = FindSound("weapons/explosion");
    object.Add<SootView>();
}

void BuildExplosion(SceneObject& root) {
    // These keep their size, so that even a bomb without power goes off with a pop. The smoke outlasts the blast.
    // clang-format off
    AddBursts(root, {
        {.Sprite = "effects/glow", .Tint = Color::Hex(0xf9edc4), .Life = 0.14f, .Size = 2, .EndSize = 1.6f,
         .FadeFrom = 0.2f, .Glows = true, .Order = 7},
        {.Sprite = "effects/puff", .Frames = 5, .Tint = Color::Hex(0x979fb3), .Life = 0.4f, .FadeFrom = 1},
    }).DestroyWhenDone = true;
    // clang-format on

    SceneObject& dust = root.AddChild("Dust");
    AddRing(dust);
    AddFireball(dust);
    AddAftermath(dust);
    AddBlast(root, dust);
}

}  // namespace

void DefineExplosion() { engine::DefineTemplate(kExplosion, BuildExplosion); }

}  // namespace content
