#pragma once

#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/gradient.h"
#include "engine/render/sprite.h"

namespace engine {

// Each particle draws its own value. One number stands for both ends.
struct FloatRange {
    float Min = 0.0f;
    float Max = Min;

    constexpr FloatRange(float value = 0.0f) : Min(value) {}  // NOLINT(google-explicit-constructor)
    constexpr FloatRange(float min, float max) : Min(min), Max(max) {}
};

struct ParticleBurst {
    int Count = 1;
    // Seconds into each run.
    float Time = 0.0f;
};

// Whether a particle plays the sprites in turn over its life, or keeps one picked at random.
enum class SheetMode { OverLifetime, RandomFrame };
// Whether particles stay where they were let go, or move with the object.
enum class ParticleSpace { World, Local };

struct ParticleCollisionSettings {
    // None: particles fly through everything. Triggers never count, and only particles in world space collide.
    LayerMask Layers{};
    // The shares of its speed into the surface and along it that a particle keeps.
    float Bounce = 0.0f;
    float Slide = 0.5f;
    // The share of its whole life that a hit costs: 1 ends it.
    float LifetimeLoss = 1.0f;
};

struct ParticleCollision {
    Ref<SceneObject> Other;
    Vec2 Intersection;
    Vec2 Normal;
};

// Emits, moves and draws particles, in game time. The systems below its object are its sub-systems: Play, Stop and
// Clear reach them too. The object's scale scales sizes, speeds and the area of emission. For each object that its
// particles hit in a frame, the components beside it get one OnParticleCollision.
class ParticleSystem : public Drawable {
public:
    // One run of emission, in seconds.
    float Duration = 1.0f;
    bool Loop = false;
    // Plays whenever it is enabled or its object is activated.
    bool PlayOnEnable = true;
    // Destroys its object once it has played, and it and its sub-systems have no particles left.
    bool DestroyWhenDone = false;
    int MaxParticles = 200;
    ParticleSpace Space = ParticleSpace::World;

    std::vector<ParticleBurst> Bursts;
    // Particles a second.
    float Rate = 0.0f;
    // They start within this distance of the object, and fly within Spread degrees about Direction (0: its right).
    float Radius = 0.0f;
    float Direction = 0.0f;
    float Spread = 360.0f;

    FloatRange StartLifetime = 1.0f;
    FloatRange StartSpeed = 0.0f;
    // Times the sprite's own size. Without a sprite, the side of a square in world units.
    FloatRange StartSize = 1.0f;
    // Degrees from the object's angle, and degrees a second.
    FloatRange StartAngle = 0.0f;
    FloatRange Spin = 0.0f;
    Color StartColor;

    // Times an ordinary fall of 9.81 units/s².
    float GravityScale = 0.0f;
    // How fast speed is lost, per second.
    float Drag = 0.0f;
    // Points each particle the way it flies.
    bool AlignToVelocity = false;
    // From 0 at birth to 1 at death, times the start value; nothing without keys.
    Curve SizeOverLifetime;
    Gradient ColorOverLifetime;

    std::vector<Ref<Sprite>> Sprites;
    SheetMode Sheet = SheetMode::OverLifetime;
    ParticleCollisionSettings Collision;

    // Starts a run from its beginning; live particles stay.
    void Play();
    // Ends emission, and lets live particles fade.
    void Stop();
    void Clear();
    // At once, playing or not, and from this system only.
    void Emit(int count);

    bool IsEmitting() const { return _isEmitting; }
    // Emitting, or with particles left.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // The first hit on that object in the latest frame.
    std::optional<ParticleCollision> FirstCollisionWith(Ref<SceneObject> other) const;

    void OnEnable() override;
    void OnDisable() override;
    void AddQuads(QuadList& quads, const Rect& view) const override;

private:
    friend class ParticleWorld;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age;
        // From 0 to 1.
        float frame;
    };

    void StartRun();
    void Step(float seconds);
    void RunEmission(float seconds);
    void Move(Particle& particle, float seconds);
    void Collide(Particle& particle, Vec2 from);
    void AnnounceCollisions();
    void DestroyIfDone();
    Ref<Sprite> SpriteAt(float share) const;

    std::vector<Particle> _particles;
    std::vector<ParticleCollision> _collisions;
    float _runTime = 0.0f;
    float _owedParticles = 0.0f;
    bool _isEmitting = false;
    bool _hasPlayed = false;
};

}  // namespace engine
