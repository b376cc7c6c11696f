#pragma once

#include <string_view>
#include <vector>

#include "engine/particles/particle_system.h"
#include "game/prelude.h"

// One-shot particle effects, a line for each kind of particle:
//
//     DefineBurst("Effects/Gunsmoke", {
//         {.Sprite = "effects/spark", .Count = 4, .Speed = {4, 8}, .Spread = 30, .Streaks = true},
//         {.Sprite = "effects/smoke", .Count = 3, .Speed = {0.5f, 1}, .Gravity = -0.1f, .EndSize = 2},
//     });
namespace content {

// The layer whose sprites and particles glow, and the one that is drawn in the room's own coarse pixels.
inline constexpr std::string_view kBloomLayer = "Bloom";
inline constexpr std::string_view kPixelLayer = "Pixel";

struct Burst {
    // A sheet of several frames is played over the life of a particle.
    std::string_view Sprite;
    int Frames = 1;
    Color Tint{};
    int Count = 1;
    engine::FloatRange Life = 0.5f;
    engine::FloatRange Speed = 0.0f;
    // Times the sprite's own size.
    engine::FloatRange Size = 1.0f;
    // They start within Radius, and fly within Spread degrees about Direction, where 0 is the object's right.
    float Radius = 0.0f;
    float Direction = 0.0f;
    float Spread = 360.0f;
    float Gravity = 0.0f;
    float Drag = 0.0f;
    // The most degrees a second, either way. What spins starts at any angle.
    float Spin = 0.0f;
    // Times the size at birth.
    float EndSize = 1.0f;
    // The share of its life after which it starts to fade.
    float FadeFrom = 0.5f;
    // Points the way it flies.
    bool Streaks = false;
    // Off the room and the items, not off the characters.
    bool Bounces = false;
    // Adds light where others cover.
    bool Glows = false;
    // For soft shapes: drawn over everything else, in the room's coarse pixels.
    bool Pixelated = false;
    // On the sorting layer "Effects".
    int Order = 0;
};

// Plays when the object is made. The first burst goes on the object and the others on new children, so the system
// that is returned plays them all. Nothing removes the object unless DestroyWhenDone is set.
engine::ParticleSystem& AddBursts(SceneObject& object, const std::vector<Burst>& bursts);
// A template that plays once and then destroys itself.
void DefineBurst(std::string_view path, std::vector<Burst> bursts);
// A template for the ParticleController, which keeps that many and replays the oldest.
void DefinePooledBurst(std::string_view path, int poolSize, std::vector<Burst> bursts);

// What particles land on: everything solid but the characters.
engine::LayerMask ParticleSurfaces();

}  // namespace content
