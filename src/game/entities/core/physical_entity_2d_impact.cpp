/*
 * Turns contacts into damage and shows the hits. A contact passes AcceptsImpact and the pause for
 * its collider, then DealImpact works out the amount, plays the effect and hands the damage to
 * Health. Health answers with its damage event, which leads back to HandleDamagedFX here.
 * TakeDamage enters at DealImpact directly and so skips the pauses and the layer and bullet tests.
 */
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "game/effects/pool/particle_controller.h"
#include "game/effects/sound/sound_manager.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/guns/bullet_entity_2d.h"

namespace Game::Core {
namespace {

constexpr float kDamagePerSpeed = 0.1f;
constexpr float kRestingSpeedSquared = 1e-6f;
constexpr float kShortestHitFxInterval = 0.05f;

bool DealsDamage(const engine::Collider& collider) {
    Ref<PhysicalEntity2D> entity = collider.Get<PhysicalEntity2D>();
    // A collider on a child may carry no entity, so its body's object is asked next. Something
    // with no entity at all, such as plain ground, does deal damage.
    if (const auto body = collider.AttachedBody(); !entity && body) entity = body->Get<PhysicalEntity2D>();
    return !entity || entity->DealsCollisionDamage;
}

void PlaySounds(const std::vector<Ref<Audio::SoundProfile>>& profiles, Vec2 point, Ref<PhysicalEntity2D> entity) {
    const auto sound = Audio::SoundManager::Instance();
    if (!sound) return;
    for (const auto& profile : profiles) sound->PlayAt(profile, point, entity);
}

}  // namespace

bool PhysicalEntity2D::IsBullet(Ref<engine::Collider> collider) { return collider && collider->Get<BulletEntity2D>(); }

bool PhysicalEntity2D::ReachesMinDamage(const MaterialDefinition& material, float amount) {
    return amount >= material.MinDamage * LiveConfig().MinDamageCollisionCoefficient;
}

float PhysicalEntity2D::ImpactAngle(Vec2 relativeVelocity, Vec2 fallback) {
    // The limit is a squared speed, so motion below 0.001 counts as rest.
    const bool isResting = engine::LengthSquared(relativeVelocity) < kRestingSpeedSquared;
    return engine::AngleOf(isResting ? fallback : -relativeVelocity);
}

float PhysicalEntity2D::ComputeImpactDamage(float relativeVelocity) const {
    if (!Material) return 0.0f;
    const engine::Curve& curve = Material->VelocityCurve;
    const float factor = curve.IsEmpty() ? 1.0f : std::max(0.0f, curve.Evaluate(relativeVelocity));
    // With no curve and both scales at 1, speed 10 deals 1 and speed 0.3 deals 0.03, which misses
    // a threshold of 0.05. A negative curve value counts as 0, so the result cannot turn into
    // healing.
    return factor * relativeVelocity * Material->ImpactDamageScale * LiveConfig().ImpactDamageScale * kDamagePerSpeed;
}

bool PhysicalEntity2D::CheckCollision(Ref<engine::Collider> c, float amount) {
    if (_hitCollision.IsRunning(c)) return true;
    _hitCollision.Start(c, amount);
    return false;
}

// Every resting contact comes through here in every step, so the tests that need no search go first.
bool PhysicalEntity2D::AcceptsImpact(const engine::Contact& c, bool isEnter) const {
    if (!c.OtherCollider || _hitCollision.IsRunning(c.OtherCollider)) return false;
    // The cooldown covers contacts with all colliders. Only a new contact gets past it, and only
    // while the player holds this entity.
    if (hitCooldownNow > 0.0f && !(isEnter && IsHitByHand())) return false;
    if (!Material || !Material->EnableImpactDamage || !Health || !Health->IsAlive()) return false;
    if (!Material->ImpactLayers.Contains(c.OtherCollider->Object().Layer())) return false;
    return DealsDamage(*c.OtherCollider) && !IsBullet(c.OwnCollider) && !IsBullet(c.OtherCollider);
}

void PhysicalEntity2D::HandleImpact(const engine::Contact& c, bool isEnter) {
    // CheckCollision also starts the pause, so it must follow AcceptsImpact: a refused contact
    // then starts none, and Material is known to be set. A contact too weak to deal damage still
    // uses up its collider's pause.
    if (!AcceptsImpact(c, isEnter) || CheckCollision(c.OtherCollider, Material->PerColliderCooldown)) return;
    if (!isEnter) {
        if (_lastHitTime.IsRunning(c.OtherCollider)) return;
        _lastHitTime.Start(c.OtherCollider, Material->PerColliderCooldown);
    }
    if (c.PointCount == 0) return;

    // Only a hit that reached the threshold starts the entity's cooldown, so a light touch does
    // not shield it from a hard blow by another collider.
    if (DealImpact(c, 1.0f, c.OtherCollider->Object())) StartHitCooldown();
    if (_ignoreValue == -1) _ignoreValue = 1;
}

void PhysicalEntity2D::TakeDamage(const engine::Contact& c, float dmgMultiplier) {
    if (!Material || !Health || c.PointCount == 0) return;
    // The contact is seen from the striker's side, so OwnCollider names the striker. Without it
    // the entity itself stands as the instigator.
    DealImpact(c, dmgMultiplier, c.OwnCollider ? c.OwnCollider->Object() : Object());
}

// Callers must have checked Material, Health and PointCount, since all three are used here
// untested. True means that the amount reached the threshold, not that Health accepted it.
bool PhysicalEntity2D::DealImpact(const engine::Contact& c, float multiplier, Ref<SceneObject> instigator) {
    const float speed = engine::Length(c.RelativeVelocity);
    const float amount = ComputeImpactDamage(speed) * multiplier;
    if (!ReachesMinDamage(*Material, amount)) return false;

    // The hit is shown before its damage raises the damage event, whose own effect carries only the speed that the
    // body kept: a character shows one hit in a moment, and it must be this one, with the speed of the blow.
    const engine::ContactPoint& point = c.Points[0];
    PlayHitFX(Material->hitParticlesInHitPoint ? point.Position : Position(),
              ImpactAngle(c.RelativeVelocity, point.Normal), speed, c.OtherCollider);
    Health->ApplyDamage({amount, point.Position, c.RelativeVelocity, DamageCause::kImpact, instigator});
    return true;
}

// Shows damage of every cause, not only that of contacts.
void PhysicalEntity2D::HandleDamagedFX(float /*remainingHp*/) {
    if (!Material) return;
    // A per-collider pause of 0.01 still gives 0.05 seconds between effects, while 0.1 gives 0.1.
    if (Time::Now() - _lastHitFxTime < std::max(kShortestHitFxInterval, Material->PerColliderCooldown)) return;

    // Without a body the effect points right and reports speed 0.
    const float angle = engine::AngleOf(Body ? Body->Velocity() : engine::kRight);
    PlayHitFX(Position(), angle, Body ? Body->Speed() : 0.0f, Get<engine::Collider>());
    _lastHitFxTime = Time::Now();
}

void PhysicalEntity2D::PlayHitFX(Vec2 point, float rotation, float /*relVel*/, Ref<engine::Collider> c) {
    if (!Material) return;
    for (const auto& prefab : Material->HitParticlesPrefabs) {
        const auto pool = ParticleController::Instance();
        const bool sticks = c && engine::Contains(prefab->Name, "Blood");
        const auto effect = sticks ? pool->CreateUnderParent(prefab, point, c->Object()) : pool->Create(prefab, point);
        if (!effect) continue;
        if (Material->hitParticlesRotate) effect->SetAngle(rotation);
        effect->SetLocalScale(Object().LocalScale());
    }
    PlaySounds(Material->HitSfx, point, this);
}

void PhysicalEntity2D::PlayBreakFX(Vec2 point) {
    if (!Material) return;
    for (const auto& prefab : Material->BreakParticlesPrefabs) {
        // No parent is given, because HandleDeath goes on to delete the entity and effects hung
        // under it would go too.
        ParticleController::Instance()->CreateUnderParent(prefab, point, nullptr);
    }
    PlaySounds(Material->BreakSfx, point, this);
}

}  // namespace Game::Core
