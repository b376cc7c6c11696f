#pragma once

#include <unordered_set>

#include "engine/core/curve.h"
#include "game/prelude.h"

namespace engine {
class CircleCollider;
}

namespace Game::Audio {
class SoundProfile;
}

namespace Game::Core {
class PhysicalEntity2D;
struct DamageInfo;
}  // namespace Game::Core

// Scales its object, and the dust, with the radius of a blast.
class ChangeExplosionRadius : public Component {
public:
    Ref<SceneObject> dustTransform;
    // The radius at which the scale is 1.
    float deffualtR = 3.0f;

    void ChangeRadius(float radius);
};

// A blast: a growing circle that damages and pushes each entity it reaches, once. The circle grows with the scale of
// `radiusVisual`, so a template gives it the radius `deffualtR`.
class Boom : public Component {
public:
    // These two are taken from the object where the template leaves them empty.
    Ref<ChangeExplosionRadius> radiusVisual;
    Ref<engine::CircleCollider> circleCollider;

    float targetRadius = 3.0f;
    float baseDamage = 50.0f;
    float baseForce = 15.0f;
    // Factors over the distance, from 0 at the centre to 1 at the rim.
    engine::Curve damageByRadius = DefaultFalloff();
    engine::Curve forceByRadius = DefaultFalloff();

    bool playOnEnable = true;
    float expandDuration = 0.25f;
    // How long the circle stays at its full size.
    float cleanupDelay = 0.1f;
    bool disableColliderAfterExpand = true;
    // When above 0: the seconds until the object is destroyed, and until the circle is switched off.
    float lifeTime = -1.0f;
    float colliderLifeTime = -1.0f;
    Ref<Game::Audio::SoundProfile> explosionSound;

    float currentRadius = 0.0f;
    // How many blocks it has burst so far.
    float BoomIndex = 0.0f;

    void Increase() { BoomIndex += 1.0f; }
    // Starts the growth again, with these values.
    void Configure(float radius, float damage, float force);
    float GetMaxExplosionDamage() const;

    void OnCreate() override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerBegin(Ref<engine::Collider> other) override { TryAffectEntity(other); }
    void OnContactBegin(const engine::Contact& contact) override;

private:
    static engine::Curve DefaultFalloff() { return engine::Curve::Linear({{0.0f, 2.0f}, {1.0f, 1.0f}}); }

    void FindParts();
    void ApplyRadius(float radius);
    void SetCircleEnabled(bool enabled);
    void ResetState();
    Routine ExpandRadius();
    Routine DoCleanup();
    Routine LifetimeRoutine();
    Routine ColliderLifetimeRoutine();
    Routine ReportBackgroundCrackDamageDelayed();
    void ReportBackgroundCrackDamage();

    void TryAffectEntity(Ref<engine::Collider> collider);
    // Hits the entity, at once.
    void Wait(Ref<Game::Core::PhysicalEntity2D> entity, Ref<engine::Collider> collider);
    void DealDamage(Ref<Game::Core::PhysicalEntity2D> entity, Ref<engine::Collider> collider,
                    const Game::Core::DamageInfo& damage);

    engine::RoutineHandle expandRoutine;
    engine::RoutineHandle lifetimeRoutine;
    engine::RoutineHandle colliderLifetimeRoutine;
    engine::RoutineHandle _reportCrackRoutine;
    // Those of the blocks that were there when the blast began: it damages no others.
    std::unordered_set<Ref<engine::Collider>> _colliders;
    std::unordered_set<Ref<Game::Core::PhysicalEntity2D>> _affectedEntities;
    bool _reportedBackgroundCrack = false;
};
