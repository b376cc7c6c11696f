/*
 * Grows a circle from nothing to the target radius and works out what each entity it touches
 * suffers. OnEnable starts with the template's values, and Configure replaces them and begins the
 * growth again. A contact goes through TryAffectEntity, which leaves out immune entities, to Wait,
 * which computes damage and push, and DealDamage, which hurts the entity's health directly or
 * queues a block with the BoomController. The background cracks get one report for each time the
 * blast is enabled.
 */
#include "game/weapons/bombs/boom.h"

#include "engine/physics/physics.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/constructions/explosions/boom_controller.h"
#include "game/effects/cracks/background_crack_controller.h"
#include "game/effects/sound/sound_manager.h"
#include "game/entities/blocks/block.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/bombs/bomb.h"
#include "game/weapons/direction.h"

using namespace Game::Core;

namespace {

constexpr int kCurveSteps = 32;

float Falloff(const engine::Curve& curve, float distanceShare) {
    // An empty curve counts as a line from 2 at the centre to 1 at the rim, so 1.5 halfway. A
    // filled one is cut off at 0, so that it cannot turn damage or push around.
    return curve.IsEmpty() ? 2.0f - distanceShare : std::max(0.0f, curve.Evaluate(distanceShare));
}

bool HasFrozenBody(Ref<BlockView> view) {
    const auto body = view ? view->Get<engine::RigidBody>() : nullptr;
    return body && body->IsFrozen();
}

// One frozen block holds its whole cluster in place.
bool IsInFrozenCluster(const PhysicalEntity2D& entity) {
    const auto view = entity.Get<BlockView>();
    if (!view) return false;
    const auto registry = PhysicsGizmos::TryInstance();
    const auto cluster = registry ? registry->FindClusterContainingBlock(view) : nullptr;
    // Without a registry or a cluster, the block's own body decides.
    return cluster ? std::ranges::any_of(cluster->blocks, HasFrozenBody) : HasFrozenBody(view);
}

// An entity that sleeps is a part of the one it is attached to, a wheel or a rotor until it comes off, and has no
// parameters of its own: it is as immune as that one.
Ref<EntityParameters> DefenceOf(const PhysicalEntity2D& entity) {
    return entity.IsEnabled() ? entity.Get<EntityParameters>() : entity.GetInParent<EntityParameters>();
}

}  // namespace

void ChangeExplosionRadius::ChangeRadius(float radius) {
    // With a deffualtR of 3, a radius of 1.5 gives a scale of 0.5. It must not be 0.
    const float scale = radius / deffualtR;
    Object().SetLocalScale(scale);
    if (dustTransform) dustTransform->SetLocalScale(scale);
}

void Boom::OnCreate() {
    for (const auto& view : engine::FindAll<BlockView>()) {
        if (const auto collider = view->Get<engine::Collider>()) _colliders.insert(collider);
    }
    FindParts();
    // The circle's own radius replaces the template's targetRadius until Configure sets another.
    // It is read before the scale goes to 0.
    if (circleCollider) targetRadius = circleCollider->Radius();
    ApplyRadius(0.0f);
    Object().SetLayer(engine::Layers::kIgnoreRaycast);
    // Forces do not move a kinematic body, so pushes leave the blast in its place.
    Object().GetOrAdd<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
}

void Boom::OnValidate() {
    FindParts();
    if (damageByRadius.IsEmpty()) damageByRadius = DefaultFalloff();
    if (forceByRadius.IsEmpty()) forceByRadius = DefaultFalloff();
}

void Boom::FindParts() {
    if (!radiusVisual) radiusVisual = Get<ChangeExplosionRadius>();
    if (!circleCollider) circleCollider = Get<engine::CircleCollider>();
    if (circleCollider) circleCollider->SetTrigger(true);
}

void Boom::OnEnable() {
    // The growth and the timers start afresh, but _affectedEntities is kept: an entity hit before
    // a switch-off is not hit again.
    ResetState();
    _reportedBackgroundCrack = false;
    _reportCrackRoutine = StartRoutine(ReportBackgroundCrackDamageDelayed());
    if (playOnEnable) expandRoutine = StartRoutine(ExpandRadius());
    if (const auto sound = Game::Audio::SoundManager::TryInstance()) sound->PlayAt(explosionSound, Position());
    if (lifeTime > 0.0f) lifetimeRoutine = StartRoutine(LifetimeRoutine());
    if (colliderLifeTime > 0.0f) colliderLifetimeRoutine = StartRoutine(ColliderLifetimeRoutine());
}

void Boom::OnDisable() {
    expandRoutine.Stop();
    _reportCrackRoutine.Stop();
    lifetimeRoutine.Stop();
    colliderLifetimeRoutine.Stop();
}

void Boom::Configure(float radius, float damage, float force) {
    targetRadius = std::max(0.0f, radius);
    baseDamage = std::max(0.0f, damage);
    baseForce = std::max(0.0f, force);
    ResetState();
    // The delayed report is replaced by one made now with the new damage. If it has already gone
    // out, the flag makes this one do nothing.
    _reportCrackRoutine.Stop();
    ReportBackgroundCrackDamage();
    // On an inactive object the growth is left to OnEnable.
    if (IsActiveAndEnabled()) expandRoutine = StartRoutine(ExpandRadius());
}

void Boom::ApplyRadius(float radius) {
    currentRadius = std::max(0.0f, radius);
    // Switches the circle back on if an earlier growth ended by switching it off.
    SetCircleEnabled(true);
    if (radiusVisual) radiusVisual->ChangeRadius(currentRadius);
}

void Boom::SetCircleEnabled(bool enabled) {
    if (circleCollider) circleCollider->SetEnabled(enabled);
}

void Boom::ResetState() {
    expandRoutine.Stop();
    ApplyRadius(0.0f);
}

Routine Boom::ExpandRadius() {
    // The radius grows evenly: for a target of 3 over 0.25 seconds it is 1.2 after 0.1. A duration
    // of 0 or less skips the loop and goes straight to full size.
    for (float elapsed = 0.0f; elapsed < expandDuration;) {
        elapsed += Time::Delta();
        ApplyRadius(targetRadius * engine::Clamp01(elapsed / expandDuration));
        co_await engine::NextFrame();
    }
    ApplyRadius(targetRadius);
    co_await DoCleanup();
}

Routine Boom::DoCleanup() {
    if (cleanupDelay > 0.0f) co_await engine::Seconds(cleanupDelay);
    if (disableColliderAfterExpand) SetCircleEnabled(false);
}

Routine Boom::LifetimeRoutine() {
    co_await engine::Seconds(lifeTime);
    engine::Destroy(Object());
}

Routine Boom::ColliderLifetimeRoutine() {
    co_await engine::Seconds(colliderLifeTime);
    SetCircleEnabled(false);
}

// Leaves a bomb the rest of the frame to configure the blast.
Routine Boom::ReportBackgroundCrackDamageDelayed() {
    co_await engine::NextFrame();
    ReportBackgroundCrackDamage();
}

void Boom::ReportBackgroundCrackDamage() {
    // The flag is set before the search, so a missing controller is not looked for again until the
    // next enable.
    if (std::exchange(_reportedBackgroundCrack, true)) return;
    const auto cracks = engine::Find<BackgroundCrackController>();
    if (!cracks) return;
    if (const float damage = GetMaxExplosionDamage(); damage > 0.0f) cracks->AddDamage(damage);
}

float Boom::GetMaxExplosionDamage() const {
    float peak = damageByRadius.IsEmpty() ? 1.0f : 0.0f;
    // A curve may peak anywhere, so it is sampled at 33 points from centre to rim. The default
    // falloff peaks at 2, which makes 100 of a base damage of 50, before the config's coefficient.
    for (int step = 0; step <= kCurveSteps; ++step) {
        peak = std::max(peak, damageByRadius.Evaluate(static_cast<float>(step) / kCurveSteps));
    }
    return peak * baseDamage * LiveConfig().ExplosionDamageCoefficient;
}

void Boom::OnContactBegin(const engine::Contact& contact) { TryAffectEntity(contact.OtherCollider); }

void Boom::TryAffectEntity(Ref<engine::Collider> collider) {
    const auto entity = collider ? collider->GetInParent<PhysicalEntity2D>() : nullptr;
    if (!entity) return;
    const auto parameters = DefenceOf(*entity);
    // An entity without parameters is hit. An immune one is not recorded, so a later contact can
    // still hit it once its defence is off.
    if (!parameters || !parameters->IsExplosionDefenseEnabled) Wait(entity, collider);
}

void Boom::Wait(Ref<PhysicalEntity2D> entity, Ref<engine::Collider> collider) {
    // Recorded before the hit, so an entity with several colliders is struck through the first
    // that touches.
    if (!_affectedEntities.insert(entity).second) return;
    const Vec2 offset = entity->Position() - Position();
    const Vec2 away = DirectionOr(offset, engine::kUp);
    // Measured against the final radius, not the current one, so the moment of contact does not
    // change the strength. At 1.5 of 3 the default factor is 1.5, and a base damage of 50 becomes
    // 75 before the coefficient.
    const float distanceShare = engine::InverseLerp(0.0f, targetRadius, engine::Length(offset));
    const Vec2 point = collider->ClosestPoint(Position());
    const GlobalConfigData& config = LiveConfig();

    const float damage = Falloff(damageByRadius, distanceShare) * baseDamage * config.ExplosionDamageCoefficient;
    if (damage > 0.0f && entity->Health) {
        DealDamage(entity, collider, {damage, point, away, DamageCause::kExplosion, Object()});
    }
    const float force = Falloff(forceByRadius, distanceShare) * baseForce * config.ExplosionForceCoefficient;
    // The damage above may have destroyed the entity, hence the second test.
    if (force > 0.0f && entity && !IsInFrozenCluster(*entity)) entity->ApplyKnockback(away, force, point);
}

// Blocks take theirs in one batch, together with the collapse that it causes.
void Boom::DealDamage(Ref<PhysicalEntity2D> entity, Ref<engine::Collider> collider, const DamageInfo& damage) {
    // A block that is itself a bomb takes its damage at once, like entities that are not blocks.
    if (!entity.As<Block>() || entity->Get<Bomb>()) {
        entity->Health->ApplyDamage(damage);
    } else if (_colliders.contains(collider)) {
        BoomController::Instance()->AddToExplode(entity, damage, this);
    }
}
