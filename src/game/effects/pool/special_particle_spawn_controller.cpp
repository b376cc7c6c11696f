/*
 * Plays either of two preloaded templates as a new object that is destroyed once its particles are
 * done.
 */
#include "game/effects/pool/special_particle_spawn_controller.h"

#include "engine/particles/particle_system.h"
#include "game/effects/optimization/optimization_particle_system_tracker.h"

void SpecialParticleSpawnController::OnCreateInstance() {
    _activateParticle = Resources::Load<engine::Template>(kActivatePath);
    _freezeParticle = Resources::Load<engine::Template>(kFreezePath);
}

void SpecialParticleSpawnController::Play(Ref<engine::Template> effect, Vec2 position) {
    if (!effect) return;
    SceneObject& instance = effect->Instantiate({.Position = position, .Angle = 0.0f});
    instance.GetOrAdd<OptimizationParticleSystemTracker>();
    engine::ParticleSystem& particles = *instance.Get<engine::ParticleSystem>();
    particles.Play();
    // The last particle may be born as emission ends, so its longest life is added: 2 s and 0.5 s
    // make 2.5 s.
    engine::Destroy(instance, particles.Duration + particles.StartLifetime.Max);
}
