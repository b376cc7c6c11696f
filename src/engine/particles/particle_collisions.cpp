#include "engine/core/state.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace engine {
namespace {

// A particle that bounced is put this far off the surface, or its next ray would start inside.
constexpr float kSkin = 0.01f;

struct RayScratch {
    std::vector<physics::Hit> hits;
};

// Particles often start inside what lets them go, and fly out of it freely.
physics::Hit FirstSurfaceBetween(Vec2 from, Vec2 to, LayerMask layers) {
    const Vec2 direction = Normalized(to - from);
    if (direction == Vec2{}) return {};
    std::vector<physics::Hit>& hits = State<RayScratch>().hits;
    physics::RaycastAll(from, direction, Distance(from, to), {.Mask = layers, .IncludeTriggers = false}, hits);
    const auto entered = std::ranges::find_if(hits, [](const physics::Hit& hit) { return hit.Distance > 0.0f; });
    return entered == hits.end() ? physics::Hit{} : *entered;
}

}  // namespace

std::optional<ParticleCollision> ParticleSystem::FirstCollisionWith(Ref<SceneObject> other) const {
    const auto found =
        std::ranges::find_if(_collisions, [other](const ParticleCollision& hit) { return hit.Other == other; });
    return found == _collisions.end() ? std::nullopt : std::optional(*found);
}

void ParticleSystem::Collide(Particle& particle, Vec2 from) {
    const physics::Hit hit = FirstSurfaceBetween(from, particle.position, Collision.Layers);
    if (!hit) return;
    const Vec2 intoSurface = hit.Normal * Dot(particle.velocity, hit.Normal);
    particle.velocity = (particle.velocity - intoSurface) * Collision.Slide - intoSurface * Collision.Bounce;
    particle.position = hit.Point + hit.Normal * kSkin;
    particle.spin *= Collision.Slide;
    particle.age += particle.lifetime * Collision.LifetimeLoss;

    SceneObject& other = hit.Collider->Object();
    if (!FirstCollisionWith(other)) _collisions.push_back({other, hit.Point, hit.Normal});
}

void ParticleSystem::AnnounceCollisions() {
    // By index: a listener that switches this system off empties the list.
    for (std::size_t i = 0; i < _collisions.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (const Ref<SceneObject> other = _collisions[i].Other) Object().Send(&Component::OnParticleCollision, other);
    }
}

}  // namespace engine
