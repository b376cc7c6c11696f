#pragma once

#include <optional>

#include "engine/physics/rigid_body.h"
#include "game/entities/core/collider_cooldowns.h"
#include "game/entities/core/destroyed.h"
#include "game/entities/core/entity_visitor.h"
#include "game/entities/core/health.h"
#include "game/entities/core/material_definition.h"

class PhysicalEntityControls;

namespace Game::Core {

class EntityParameters;

// The base of every physical item. It gives the body on its object the mass and surface of a material, turns hard
// contacts into damage, shows hits, and deletes the item when it dies. Add it before the object's Health, which then
// starts full.
class PhysicalEntity2D : public Component, public IDestroyed, public IVisitableEntity {
public:
    float Volume = 1.0f;
    // Without one the entity takes no impact damage, shows no hits and stays when it dies.
    Ref<MaterialDefinition> Material;
    Ref<class Health> Health;
    float HpMultiplier = 1.0f;
    // Empty while the entity rides on another's body.
    Ref<engine::RigidBody> Body;
    Ref<engine::Collider> Col;
    // What the body's constraints go back to after a grab or a weld.
    engine::Constraints constraints = engine::Constraints::None;
    // The pause after each damaging contact, and what is left of it. Started by StartHitCooldown.
    float hitCooldown = 0.25f;
    float hitCooldownNow = 0.0f;
    bool DealsCollisionDamage = true;
    bool IsCooldownEnded = true;

    SceneObject& DestroyedObject() const override { return Object(); }
    void Accept(IEntityVisitor& visitor) override;

    float Size() const { return Object().LocalScale().x; }
    bool IsFrozen() const { return constraints == engine::Constraints::FreezeAll; }
    engine::Constraints GetConstrains() const { return constraints; }
    void SetConstrains(engine::Constraints c);
    void SetMaterial(Ref<MaterialDefinition> mat);
    void SetVolume(float vol);

    // The body goes at once, and the colliders pass to the next body above.
    void RemoveRigidbody();
    // Gives the entity a body like the one it was made with, unless it has one.
    Ref<engine::RigidBody> AddRigidbody();

    // A blow that the striker's own contact hook reports. No cooldown applies.
    void TakeDamage(const engine::Contact& c, float dmgMultiplier);
    virtual float ComputeImpactDamage(float relativeVelocity) const;
    // An impulse, at the entity's position unless a point is given.
    virtual void ApplyKnockback(Vec2 direction, float force, const std::optional<Vec2>& point = {});
    virtual void PlayHitFX(Vec2 point, float rotation, float relVel, Ref<engine::Collider> c);
    virtual void PlayBreakFX(Vec2 point);
    virtual void HandleDeath();

    // The player holds this very entity.
    bool IsHitByHand() const;
    // True when the collider is blocked already; otherwise blocks it for `amount` seconds.
    bool CheckCollision(Ref<engine::Collider> c, float amount);
    // These two only keep a marker, which the damage does not depend on.
    void DisableDamageAfterHit();
    void EnableDamage() { _ignoreValue = 0; }
    // Clears IsCooldownEnded for a tenth of a second.
    void Wait();

    void OnCreate() override;
    void OnValidate() override;
    void OnContactBegin(const engine::Contact& contact) override { HandleImpact(contact, true); }
    void OnContactStay(const engine::Contact& contact) override { HandleImpact(contact, false); }

protected:
    // A subclass's per-frame step.
    virtual void OnUpdate() {}
    // Whether the frame has nothing to do until something wakes the entity: the frame then rests. A subclass that
    // answers true wakes itself whenever what its step depends on changes.
    virtual bool IsIdle() const { return false; }
    virtual void HandleImpact(const engine::Contact& c, bool isEnter);

    // Wakes the frame, which counts the cooldown down.
    void StartHitCooldown();
    // Whether an impact of that much damage is worth dealing to the material.
    static bool ReachesMinDamage(const MaterialDefinition& material, float amount);
    // The way that hit effects point: against the motion, or along `fallback` when there is none.
    static float ImpactAngle(Vec2 relativeVelocity, Vec2 fallback);
    static bool IsBullet(Ref<engine::Collider> collider);

    Ref<PhysicalEntityControls> _physicalEntityControls;
    Ref<EntityParameters> _entityParameters;
    // The colliders whose lasting contact was handled a moment ago.
    ColliderCooldowns _lastHitTime;

private:
    void OnFrame() final;

    void ApplyMaterialProps();
    void RecomputeHP();
    void SubscribeDeath();
    bool AcceptsImpact(const engine::Contact& c, bool isEnter) const;
    bool DealImpact(const engine::Contact& c, float multiplier, Ref<SceneObject> instigator);
    void HandleDamagedFX(float remainingHp);
    Routine WaitRoutine();

    ColliderCooldowns _hitCollision;
    engine::BodyType _originalBodyType = engine::BodyType::Dynamic;
    bool _hadRigidbodyInitially = true;
    int _ignoreValue = 0;
    float _lastHitFxTime = 0.0f;
};

}  // namespace Game::Core
