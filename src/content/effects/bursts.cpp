/*
 * Turns lists of Burst records into particle systems, one system for each record. AddBursts makes
 * the objects and leaves the settings to SetLook and SetMotion, while DefineBurst and
 * DefinePooledBurst wrap it in templates that differ only in the ParticleDust and its pool size.
 * ParticleSurfaces chooses what bouncing particles collide with, and is shared with code that sets
 * up its own collisions.
 */
#include "content/effects/bursts.h"

#include "content/characters/characters.h"
#include "content/interaction/interaction.h"
#include "content/weapons/bullets.h"
#include "engine/physics/queries.h"
#include "engine/render/material.h"
#include "game/effects/pool/particle_dust.h"

namespace content {
namespace {

// Everything is let go in the first frame.
constexpr float kRunSeconds = 0.05f;
constexpr float kBounce = 0.35f;
constexpr float kSlide = 0.6f;

void SetLook(engine::ParticleSystem& system, const Burst& burst) {
    system.SortingLayer = "Effects";
    system.SortingOrder = burst.Order;
    system.Sprites = burst.Frames > 1 ? engine::LoadSpriteSheet(burst.Sprite, burst.Frames)
                                      : std::vector{engine::LoadSprite(burst.Sprite)};
    system.StartColor = burst.Tint;
    system.StartSize = burst.Size;
    system.AlignToVelocity = burst.Streaks;
    // Set only when the size changes: an EndSize of 2 makes a particle grow evenly to twice its
    // size at birth.
    if (burst.EndSize != 1.0f) system.SizeOverLifetime = engine::Curve::Linear({{0.0f, 1.0f}, {1.0f, burst.EndSize}});
    // A FadeFrom of 1 or more means no fade at all, and 0 starts it at birth.
    if (burst.FadeFrom < 1.0f) system.ColorOverLifetime = engine::Gradient::FadeOut(burst.FadeFrom);
    if (burst.Glows) system.Material = engine::MakeMaterial(engine::Shaders::kAdditive);
}

void SetMotion(engine::ParticleSystem& system, const Burst& burst) {
    system.Duration = kRunSeconds;
    system.Bursts = {{burst.Count}};
    system.StartLifetime = burst.Life;
    system.StartSpeed = burst.Speed;
    system.Radius = burst.Radius;
    system.Direction = burst.Direction;
    system.Spread = burst.Spread;
    system.GravityScale = burst.Gravity;
    system.Drag = burst.Drag;
    // A Spin of 300 gives rates from -300 to 300 degrees a second and any starting angle. Without
    // spin the angle is left alone, so pictures that should stay upright do.
    if (burst.Spin > 0.0f) {
        system.Spin = {-burst.Spin, burst.Spin};
        system.StartAngle = {0.0f, 360.0f};
    }
    if (burst.Bounces) {
        // Landing takes nothing off a particle's lifetime, so chips and bits can lie on the floor
        // until they fade.
        system.Collision = {.Layers = ParticleSurfaces(), .Bounce = kBounce, .Slide = kSlide, .LifetimeLoss = 0.0f};
    }
}

}  // namespace

engine::ParticleSystem& AddBursts(SceneObject& object, const std::vector<Burst>& bursts) {
    // Read before the loop, because a pixelated first burst changes the layer of the object
    // itself. The bursts after it must still get the original layer.
    const engine::Layer layer = object.Layer();
    for (const Burst& burst : bursts) {
        // Compares addresses and not values, so a later burst with the same settings still gets a
        // child of its own.
        SceneObject& holder = &burst == &bursts.front() ? object : object.AddChild("Burst");
        holder.SetLayer(burst.Pixelated ? engine::Layers::Named(kPixelLayer) : layer);
        auto& system = holder.Add<engine::ParticleSystem>();
        SetLook(system, burst);
        SetMotion(system, burst);
    }
    // The system of the first burst, so the list must not be empty.
    return *object.Get<engine::ParticleSystem>();
}

// The builder keeps its own list and can run after the caller's is gone. Burst::Sprite is only a
// view, however, so its text must outlive the template, as a string literal does.
void DefineBurst(std::string_view path, std::vector<Burst> bursts) {
    engine::DefineTemplate(
        path, [bursts = std::move(bursts)](SceneObject& root) { AddBursts(root, bursts).DestroyWhenDone = true; });
}

void DefinePooledBurst(std::string_view path, int poolSize, std::vector<Burst> bursts) {
    engine::DefineTemplate(path, [poolSize, bursts = std::move(bursts)](SceneObject& root) {
        AddBursts(root, bursts).DestroyWhenDone = true;
        root.Add<ParticleDust>().MaxParticlesPerType = poolSize;
    });
}

// The camera's fence lies inside the floor and the walls, where a drop or a chip that falls through them would stop on
// it and be seen. A bullet is no surface either: a drop that met one would leave a stain riding it across the room.
engine::LayerMask ParticleSurfaces() {
    // Works by exclusion: any layer in the default query mask counts as a surface unless it is
    // named here.
    return engine::physics::kDefaultQueryMask &
           ~engine::LayerMask::Named({kCharacterLayer, kBloomLayer, kCameraFenceLayer, kBulletLayer});
}

}  // namespace content
