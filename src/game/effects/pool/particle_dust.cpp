/*
 * Replays the particle system when the pool uses the object again, and keeps it registered while
 * the object exists. A flag set one frame after OnStart holds back Appear on the first use.
 */
#include "game/effects/pool/particle_dust.h"

#include "engine/particles/particle_system.h"
#include "game/effects/optimization/optimization_controller.h"

void ParticleDust::Appear() {
    if (_isInit && _particleSystem) _particleSystem->Play();
}

void ParticleDust::OnCreate() {
    _particleSystem = Get<engine::ParticleSystem>();
    OptimizationController::RegisterParticleSystem(_particleSystem);
}

void ParticleDust::OnStart() {
    StartRoutineToItsEnd([this] { return InitNextFrame(); });
}

void ParticleDust::OnDestroy() { OptimizationController::UnregisterParticleSystem(_particleSystem); }

Routine ParticleDust::InitNextFrame() {
    co_await engine::NextFrame();
    _isInit = true;
}
