/*
 * Steps particle systems once per frame and draws their particles. ParticleWorld gathers the
 * running systems and calls Step, which moves and ages particles, removes dead ones, emits new
 * ones and then reports collisions. Play only arms a run; emission happens in Step, while Emit
 * adds particles at once. World particles are stored in world coordinates, local ones relative to
 * the object, and AddQuads applies the object's pose to the latter.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/quad.h"
#include "engine/scene/running.h"

namespace engine {
namespace {

constexpr Vec2 kGravity{0.0f, -9.81f};
constexpr float kShortestDuration = 0.01f;

float Pick(FloatRange range) { return range.Min == range.Max ? range.Min : Random::Range(range.Min, range.Max); }

// Without scale: that goes into each particle as it is made, and a mirrored object still emits the way it points.
Affine PoseOf(const SceneObject& object) { return Affine::From(object.Position(), object.Angle(), Vec2(1.0f)); }

}  // namespace

class ParticleWorld : public System {
public:
    void Settle() override {
        const float seconds = Time::Delta();
        // While game time stands still nothing steps, so the latest collisions also stay readable.
        if (seconds <= 0.0f) return;
        CollectRunning(_systems);
        for (const Ref<ParticleSystem>& system : _systems) {
            // Checked again for each one, since an earlier system's step can destroy objects or
            // call listeners that switch systems off.
            if (system && system->IsActiveAndEnabled()) system->Step(seconds);
        }
    }

private:
    std::vector<Ref<ParticleSystem>> _systems;
};

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) system->StartRun();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Only the size of the scale counts, by its larger axis: (-2, 1) gives 2.
    const Vec2 scales = glm::abs(Object().WorldScale());
    const float scale = std::max(scales.x, scales.y);
    const bool isInWorld = Space == ParticleSpace::World;
    // Local particles start around zero without a facing, because AddQuads adds the object's
    // position and angle; adding them here too would count them twice.
    const Vec2 origin = isInWorld ? Position() : Vec2{};
    const float facing = isInWorld ? Object().Angle() : 0.0f;
    // Particles beyond MaxParticles are dropped, not made up for later.
    for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) {
        const Vec2 heading = DirectionOf(facing + Direction + Pick({-0.5f * Spread, 0.5f * Spread}));
        _particles.push_back({.position = origin + Random::InsideUnitCircle() * Radius * scale,
                              .velocity = heading * Pick(StartSpeed) * scale,
                              .color = StartColor,
                              .size = Pick(StartSize) * scale,
                              .angle = facing + Pick(StartAngle),
                              .spin = Pick(Spin),
                              .lifetime = Pick(StartLifetime),
                              .age = 0.0f,
                              .frame = Random::Value()});
    }
    // Lets DestroyWhenDone also apply to a system that was fed by Emit and never ran.
    _hasPlayed = true;
}

void ParticleSystem::OnEnable() {
    State<ParticleWorld>();
    if (PlayOnEnable) StartRun();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
    _collisions.clear();
}

void ParticleSystem::AddQuads(QuadList& quads, const Rect& /*view*/) const {
    if (_particles.empty()) return;
    const Affine toWorld = Space == ParticleSpace::World ? Affine{} : PoseOf(Object());
    for (const Particle& particle : _particles) {
        const float progress = InverseLerp(0.0f, particle.lifetime, particle.age);
        const float size = particle.size * (SizeOverLifetime.IsEmpty() ? 1.0f : SizeOverLifetime.Evaluate(progress));
        const float angle = AlignToVelocity ? AngleOf(particle.velocity) : particle.angle;
        const Affine pose = toWorld * Affine::From(particle.position, angle, Vec2(size));
        const Color color = particle.color * ColorOverLifetime.Evaluate(progress);
        const Ref<Sprite> sprite = SpriteAt(Sheet == SheetMode::OverLifetime ? progress : particle.frame);
        // Without a sprite it draws a unit square about the particle, which the pose scales to its
        // size.
        quads.Add(sprite ? Quad::From(pose, *sprite, color) : Quad::Solid(pose, Rect::Around({}, Vec2(1.0f)), color));
    }
}

// Nothing is emitted before the end of the frame, so whoever made the system can still place and tint it.
void ParticleSystem::StartRun() {
    _runTime = 0.0f;
    _owedParticles = 0.0f;
    _isEmitting = true;
    _hasPlayed = true;
}

void ParticleSystem::Step(float seconds) {
    // Cleared here and not after announcing, so FirstCollisionWith keeps answering until the next
    // step.
    _collisions.clear();
    for (Particle& particle : _particles) Move(particle, seconds);
    // Removal precedes emission to free room under MaxParticles. New particles are first moved in
    // the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_isEmitting) RunEmission(seconds);
    DestroyIfDone();
    AnnounceCollisions();
}

void ParticleSystem::RunEmission(float seconds) {
    // A Duration of zero or less would otherwise use up no time in each pass, and a looping system
    // would never leave the loop.
    const float duration = std::max(Duration, kShortestDuration);
    while (_isEmitting && seconds > 0.0f) {
        const float start = _runTime;
        const bool endsRun = start + seconds >= duration;
        _runTime = endsRun ? duration : start + seconds;
        seconds = endsRun ? seconds - (duration - start) : 0.0f;

        for (const ParticleBurst& burst : Bursts) {
            // The start counts and the end does not, so a burst on the border of two frames fires
            // once. One at or after the run's end does not fire.
            if (burst.Time >= start && burst.Time < _runTime) Emit(burst.Count);
        }
        // Fractions carry over: at a Rate of 10 and 0.016 seconds a frame, 0.16 is owed each time,
        // so the seventh frame reaches 1.12, emits one and keeps 0.12.
        _owedParticles += Rate * (_runTime - start);
        if (const float due = std::floor(_owedParticles); due >= 1.0f) {
            Emit(RoundToInt(due));
            _owedParticles -= due;
        }
        if (endsRun) {
            _runTime = 0.0f;
            _isEmitting = Loop;
        }
    }
}

void ParticleSystem::Move(Particle& particle, float seconds) {
    const bool isInWorld = Space == ParticleSpace::World;
    // Local particles are turned with the object when drawn, so gravity is turned back by its
    // angle to still point down in the world.
    const Vec2 gravity = isInWorld ? kGravity : Rotated(kGravity, -Object().Angle());
    const Vec2 from = particle.position;
    // Dividing slows a particle without ever reversing it, however long the frame: a Drag of 2
    // over 0.5 seconds halves the speed.
    particle.velocity = (particle.velocity + gravity * GravityScale * seconds) / (1.0f + Drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
    if (isInWorld && !Collision.Layers.IsEmpty()) Collide(particle, from);
}

void ParticleSystem::DestroyIfDone() {
    // Without _hasPlayed, a system still waiting for its first Play would be destroyed at once.
    if (!DestroyWhenDone || !_hasPlayed || IsPlaying()) return;
    const auto isPlaying = [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); };
    if (std::ranges::none_of(GetAllInChildren<ParticleSystem>(), isPlaying)) Destroy(Object());
}

Ref<Sprite> ParticleSystem::SpriteAt(float share) const {
    if (Sprites.empty()) return {};
    const auto index = static_cast<std::size_t>(share * static_cast<float>(Sprites.size()));
    // A share of 1 would index past the end: with 4 sprites 0.5 gives index 2, and 1 gives 4, held
    // to 3.
    return Sprites[std::min(index, Sprites.size() - 1)];
}

}  // namespace engine
