#pragma once

#include "game/effects/blood/fade_in.h"
#include "game/effects/pool/particle_kinds.h"

namespace engine {
class ParticleSystem;
}

namespace Game::Audio {
class SoundProfile;
}

namespace Game::Core {
class PhysicalEntity2D;
}

// A spray of blood that leaves a decal where a drop lands, one a frame at most.
class BloodParticle : public Component, public IBloodParticle {
public:
    // The splash. Without one it leaves no decals either.
    Ref<Game::Audio::SoundProfile> sound;
    Ref<engine::Template> bloodDecalPrefab;
    // The entity that bleeds, if any.
    Ref<Game::Core::PhysicalEntity2D> PhysicalEntity2D;
    // False for the rest of a frame in which it has left a decal.
    bool IsCooldownEnded = true;

    void Appear() override;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { IsCooldownEnded = true; }
    void OnDestroy() override;
    void OnParticleCollision(Ref<SceneObject> other) override;

private:
    void PlaySplash(Vec2 point) const;
    void Stain(SceneObject& surface, Vec2 point) const;
    Routine InitLater();
    Routine Cooldown();

    Ref<engine::ParticleSystem> ps;
    // A fresh one plays by itself.
    bool _isInit = false;
    FadeIn _fadeIn;
};
