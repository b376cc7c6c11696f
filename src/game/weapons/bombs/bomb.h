#pragma once

#include "game/prelude.h"

class CameraShakeConfig;

namespace engine {
class Animator;
}

namespace Game::Core {
class EntityParameters;
}

// Makes an item or a block explode, after its fuse or at once. It explodes only once.
class Bomb : public Component {
public:
    static constexpr std::string_view kFuseTrigger = "explode";
    // A fuse that stopped burning because the bomb was switched off.
    static constexpr std::string_view kPutOutTrigger = "put out";

    Ref<engine::Template> explosionPrefab;
    float delayBeforeExplode = 1.0f;
    float explosionRadius = 3.0f;
    float explosionDamage = 50.0f;
    float explosionForce = 15.0f;
    // The power, which scales the three above.
    float explosionMultiplier = 1.0f;
    // Without one the explosion is at the bomb, upright.
    Ref<SceneObject> spawnPoint;
    bool destroySelfAfterSpawn = true;
    // Gets kFuseTrigger when the fuse is lit, and kPutOutTrigger when it goes out unexploded.
    Ref<engine::Animator> animator;
    Ref<class CameraShakeConfig> cameraShakeConfig;

    // Only for an explosion that has a blast.
    Event<Ref<Bomb>> OnExploded;

    // Lights the fuse.
    void Activate();
    void ExplodeImmediate();

    float BaseExplosionRadius() const { return explosionRadius; }
    float BaseExplosionDamage() const { return explosionDamage; }
    float BaseExplosionForce() const { return explosionForce; }
    float BaseExplosionMultiplier() const { return explosionMultiplier; }
    Ref<class CameraShakeConfig> CameraShakeConfig() const { return cameraShakeConfig; }

    // The values that the explosion will use. Resetting takes them back to the template's.
    void UpdateExplosionRadius(float value) { _explosionRadius = value; }
    void UpdateExplosionDamage(float value) { _explosionDamage = value; }
    void UpdateExplosionForce(float value) { _explosionForce = value; }
    void UpdateExplosionMultiplier(float value) { _explosionMultiplier = value; }
    void ResetExplosionParameters();
    void InitExplosion() { ResetExplosionParameters(); }

    void OnCreate() override;

private:
    static void EnsureActivateParameterExists(Game::Core::EntityParameters& parameters);
    Routine ActivateRoutine();
    void LoosenBlock();
    void Explode();
    void SpawnExplosion();

    bool _activated = false;
    bool _hasExploded = false;
    float _explosionRadius = 0.0f;
    float _explosionDamage = 0.0f;
    float _explosionForce = 0.0f;
    float _explosionMultiplier = 0.0f;
};

// The values of one kind of bomb, as an asset.
class BombConfig : public engine::Asset {
public:
    float explosionRadius = 3.0f;
    float explosionDamage = 50.0f;
    float explosionForce = 15.0f;
    float explosionMultiplier = 1.0f;
    Ref<class CameraShakeConfig> cameraShakeConfig;

    float ExplosionRadius() const { return explosionRadius; }
    float ExplosionDamage() const { return explosionDamage; }
    float ExplosionForce() const { return explosionForce; }
    float ExplosionMultiplier() const { return explosionMultiplier; }
    Ref<class CameraShakeConfig> CameraShakeConfig() const { return cameraShakeConfig; }
};
