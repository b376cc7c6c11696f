/*
 * Ties a particle system's registration with OptimizationController to the life of a component.
 * The reference taken at creation is kept, so that destruction withdraws the same one that was
 * registered.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "game/effects/optimization/optimization_controller.h"

// Counts the particle system on its object against the cap.
class OptimizationParticleSystemTracker : public Component {
public:
    void OnCreate() override {
        _particleSystem = Get<engine::ParticleSystem>();
        OptimizationController::RegisterParticleSystem(_particleSystem);
    }
    void OnDestroy() override { OptimizationController::UnregisterParticleSystem(_particleSystem); }

private:
    Ref<engine::ParticleSystem> _particleSystem;
};
