#pragma once

#include "game/effects/pool/particle_kinds.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

// A pooled puff of dust, chips or sparks, which plays again when the pool reuses it.
class ParticleDust : public Component, public IBlockParticle {
public:
    void Appear() override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine InitNextFrame();

    Ref<engine::ParticleSystem> _particleSystem;
    // A fresh one plays by itself.
    bool _isInit = false;
};
