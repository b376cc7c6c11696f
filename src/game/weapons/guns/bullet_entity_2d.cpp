/*
 * Flies a bullet at a set speed and direction, and turns each contact into a push, damage, and
 * then a rebound or the bullet's end. Init sets the flight, and each physics step writes the
 * velocity again, so that collisions and forces do not bend the path. Contacts and triggers share
 * one order: impulse, ConditionalBeforeDamage, damage, ricochet. A rebound rescales the object,
 * and with it the damage, the push and the trail, which follow its scale.
 */
#include "game/weapons/guns/bullet_entity_2d.h"

#include "engine/core/scope_exit.h"
#include "engine/physics/physics.h"
#include "engine/render/trail_renderer.h"
#include "game/characters/character_view.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/weapons/direction.h"

using namespace Game::Core;

namespace {

constexpr float kDamagePerScale = 16.0f;
constexpr float kPushPerScale = 200.0f;
constexpr float kSmallestScale = 0.0001f;
constexpr float kSmallestGrowth = 0.01f;
constexpr float kPelletGraceSeconds = 1.0f;
// Long enough to get clear of the surface that it has left.
constexpr float kClearingSeconds = 0.05f;
constexpr float kShortestTravel = 0.0001f;
constexpr float kRayMargin = 0.05f;

Ref<Health> FindLivingHealth(const engine::Collider& collider) {
    const auto entity = collider.GetInParent<PhysicalEntity2D>();
    // The entity's own health comes first. If it is missing or dead, another living Health up the
    // hierarchy can still take the hit.
    if (entity && entity->Health && entity->Health->IsAlive()) return entity->Health;
    const auto health = collider.GetInParent<Health>();
    return health && health->IsAlive() ? health : nullptr;
}

}  // namespace

void BulletEntity2D::OnCreate() {
    if (!body) body = Get<engine::RigidBody>();
    if (!col) col = Get<engine::Collider>();
    if (!trail) trail = GetInChildren<engine::TrailRenderer>();
    if (body) {
        body->SetGravityScale(0.0f);
        // Keeps a fast bullet from passing through a thin collider between two steps.
        body->SetCollisionDetection(engine::CollisionDetection::Continuous);
        body->SetInterpolation(engine::Interpolation::Interpolate);
    }
    // Rebound works out the bounce itself, so the physics material must not add friction or a
    // bounce of its own.
    if (col) col->SetMaterial(engine::PhysicsMaterial{.Name = "bullet_mat", .Friction = 0.0f, .Bounciness = 0.0f});
    SetLifetime(lifetimeSeconds);
    prevPos = Position();
    UpdateTrailWidthForScale();
}

void BulletEntity2D::Init(float newSpeed, float newDamage, Vec2 newDirection, Ref<SceneObject> newInstigator,
                          bool ricochets, float pushImpulseScale, float damageLifePenalty, bool isSpread) {
    speed = std::max(0.0f, newSpeed);
    damage = std::max(0.0f, newDamage);
    direction = isSpread ? DirectionOr(newDirection, engine::kRight) : newDirection;
    if (!isSpread) StartRoutine(Wait());
    instigator = newInstigator;
    ricochetOnNoHealth = ricochets;
    impactImpulseScale = std::max(0.0f, pushImpulseScale);
    damageLifetimePenalty = std::max(0.0f, damageLifePenalty);
    initialized = true;
    Launch();
    UpdateTrailWidthForScale();
}

void BulletEntity2D::Launch() {
    Object().SetAngle(engine::AngleOf(direction));
    if (body) body->SetVelocity(Velocity());
}

Routine BulletEntity2D::Wait() {
    _canTriggerBullet = false;
    // While the flag is down, OnContactBegin drops contacts with other bullets. The guard raises
    // it again even when the wait is cut short.
    const engine::ScopeExit ended(*this, [this] { _canTriggerBullet = true; });
    co_await engine::Seconds(kPelletGraceSeconds);
}

void BulletEntity2D::OnPhysicsStep() {
    if (!initialized || !body) return;
    // Taken before the step moves the body, so that TryRicochetTrigger can tell which way the
    // bullet came.
    prevPos = Position();
    body->SetVelocity(Velocity());
}

void BulletEntity2D::OnFrame() {
    // With a lifetime of 0 or less the bullet does not age, and the penalty for a damaging
    // ricochet costs it nothing.
    if (lifetimeSeconds <= 0.0f) return;
    lifeLeft -= Time::Delta();
    if (lifeLeft <= 0.0f) engine::Destroy(Object());
}

float BulletEntity2D::GetScaleFactor() const {
    // Takes the larger axis without its sign, so a mirrored bullet counts the same.
    const Vec2 scale = glm::abs(Object().WorldScale());
    return std::max({scale.x, scale.y, kSmallestScale});
}

// A damage of 10 stays 10 at a scale of 0.0625 and becomes 20 at 0.125.
float BulletEntity2D::GetEffectiveDamage() const { return std::max(0.0f, damage * GetScaleFactor() * kDamagePerScale); }

float BulletEntity2D::Momentum() const { return (body ? body->Mass() : 1.0f) * engine::Length(Velocity()); }

void BulletEntity2D::UpdateTrailWidthForScale() {
    if (!autoScaleTrailWidth || !trail) return;
    float widest = 0.0f;
    for (const engine::Curve::Key& key : trail->WidthCurve.Keys) widest = std::max(widest, key.Value);
    // Makes the widest part of the trail as wide as the scale: a widest key of 0.5 and a scale of
    // 0.1 give 0.2, and 0.5 times 0.2 is 0.1. A curve without a positive key is divided by 1.
    trail->WidthMultiplier = GetScaleFactor() / (widest > 0.0f ? widest : 1.0f);
}

void BulletEntity2D::OnContactBegin(const engine::Contact& contact) {
    const Ref<engine::Collider> other = contact.OtherCollider;
    if (!other || (!_canTriggerBullet && other->Get<BulletEntity2D>())) return;
    const Vec2 point = contact.PointCount > 0 ? contact.Points[0].Position : Position();
    ApplyImpactImpulse(*other, point);
    // A spared collider has already been pushed, but it takes no damage and the bullet flies on.
    if (Spares(other)) return;

    const bool hasDamaged = HandleHit(*other, point);
    // The payment comes first because it also says whether this bullet may ricochet at all.
    if (!PayForRicochet(hasDamaged) || !TryRicochet(contact)) engine::Destroy(Object());
}

void BulletEntity2D::OnTriggerBegin(Ref<engine::Collider> other) {
    const Vec2 point = other->ClosestPoint(Position());
    ApplyImpactImpulse(*other, point);
    if (Spares(other)) return;

    const bool isCharacterRoot = other->Get<CharacterView>() != nullptr;
    const bool hasDamaged = HandleHit(*other, point);
    // This trigger takes the damage but does not stop the bullet, which neither rebounds nor ends
    // here.
    if (isCharacterRoot) return;
    if (!PayForRicochet(hasDamaged) || !TryRicochetTrigger(other)) engine::Destroy(Object());
}

bool BulletEntity2D::Spares(Ref<engine::Collider> collider) const {
    return ConditionalBeforeDamage && !ConditionalBeforeDamage(collider);
}

// Aimed at the centre of mass, so that a hit shoves its target and does not spin it.
void BulletEntity2D::ApplyImpactImpulse(const engine::Collider& collider, Vec2 point) const {
    const auto target = collider.AttachedBody();
    // Bodies that are not dynamic are left alone, and so is the bullet's own.
    if (!target || target == body || !target->IsDynamic()) return;
    const Vec2 inward = DirectionOr(target->WorldCenterOfMass() - point, direction);
    // At a scale of 0.005 the last two factors cancel out, leaving the momentum times
    // impactImpulseScale.
    const float impulse = Momentum() * impactImpulseScale * GetScaleFactor() * kPushPerScale;
    target->AddForceAt(inward * impulse, point, engine::ForceMode::Impulse);
}

bool BulletEntity2D::HandleHit(const engine::Collider& collider, Vec2 point) {
    const auto health = FindLivingHealth(collider);
    if (!health) return false;
    const Ref<SceneObject> source = instigator ? instigator : Ref<SceneObject>(Object());
    health->ApplyDamage({GetEffectiveDamage(), point, direction, DamageCause::kBullet, source});
    return true;
}

bool BulletEntity2D::PayForRicochet(bool hasDamaged) {
    // With 2 seconds left and a penalty of 0.5, 1.5 remain. At 0 the bullet may still rebound, and
    // the next OnFrame destroys it.
    if (ricochetOnNoHealth && hasDamaged) lifeLeft = std::max(0.0f, lifeLeft - damageLifetimePenalty);
    return ricochetOnNoHealth;
}

bool BulletEntity2D::TryRicochet(const engine::Contact& contact) {
    // The attempt is counted before the test: with a maximum of 2, the third returns false and the
    // caller destroys the bullet. A contact without points is not counted.
    if (contact.PointCount == 0 || ++ricochetCount > std::max(0, ricochetMaxCount)) return false;
    return Rebound(contact.OtherCollider, contact.Points[0].Position, contact.Points[0].Normal);
}

// A trigger has no surface to report, so a ray from its position looks for the next one along the bullet's way.
bool BulletEntity2D::TryRicochetTrigger(Ref<engine::Collider> collider) {
    Vec2 travel = Position() - prevPos;
    // A bullet that has hardly moved since the last step is taken to travel one step at its
    // velocity.
    if (engine::Length(travel) < kShortestTravel) travel = Velocity() * engine::kPhysicsStepSeconds;
    const float distance = engine::Length(travel);
    if (!collider || distance < kShortestTravel) return false;

    for (const auto& hit :
         engine::physics::RaycastAll(collider->Position(), travel / distance, distance + kRayMargin)) {
        if (hit.Collider != collider) return hit.Normal != Vec2() && Rebound(collider, hit.Point, hit.Normal);
    }
    return false;
}

bool BulletEntity2D::Rebound(Ref<engine::Collider> collider, Vec2 point, Vec2 normal) {
    // Retention is held between 0 and 1, so a rebound cannot gain speed: 20 at 0.5 leaves 10.
    // Below ricochetMinSpeed nothing is changed and the caller destroys the bullet.
    const Vec2 reflected = engine::Reflect(Velocity(), normal) * engine::Clamp01(ricochetEnergyRetention);
    if (engine::Length(reflected) < ricochetMinSpeed) return false;

    speed = engine::Length(reflected);
    direction = DirectionOr(reflected, direction);
    // Turns a shallow rebound away from the surface. With a minimum of 0.2 and a dot of 0.05, 0.15
    // of the normal is added, and the sum is made a unit vector again.
    const float shortfall = ricochetMinDotAway - engine::Dot(direction, normal);
    if (shortfall > 0.0f) direction = engine::Normalized(direction + normal * shortfall);
    Launch();
    Object().SetPosition(point + normal * std::max(0.0f, ricochetNormalOffset));

    // Has to come before the new pause: the same collider may be listed with an older normal, and
    // would be switched on again at once.
    RestoreSurfacesAhead();
    _surfacesLeft.push_back({collider, normal});
    engine::physics::IgnoreCollision(col, collider);
    StartRoutine(ReenableCollisionSoon(collider, kClearingSeconds));
    ApplyRicochetScale();
    return true;
}

// In a narrow gap it is back at a surface before the pause is over, and would fly through it.
void BulletEntity2D::RestoreSurfacesAhead() {
    for (const auto& [collider, normal] : _surfacesLeft) {
        if (engine::Dot(direction, normal) < 0.0f) engine::physics::IgnoreCollision(col, collider, false);
    }
}

void BulletEntity2D::ApplyRicochetScale() {
    // The changes multiply: two ricochets at 0.5 leave a quarter of the scale, and so of the
    // damage per hit. The floor keeps the scale from reaching 0 or flipping.
    Object().SetLocalScale(Object().LocalScale() * std::max(ricochetScaleMultiplier, kSmallestGrowth));
    UpdateTrailWidthForScale();
}

Routine BulletEntity2D::ReenableCollisionSoon(Ref<engine::Collider> collider, float delay) {
    // Ends the pause even when the routine is stopped early, so the pair does not stay ignored.
    const engine::ScopeExit cleared(*this,
                                    [this, collider] { engine::physics::IgnoreCollision(col, collider, false); });
    co_await engine::Seconds(delay);
}
