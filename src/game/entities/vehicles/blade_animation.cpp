/*
 * Spins a rotor frame by frame and wounds what it touches while it plays. Contacts and triggers
 * both end in ApplyDamageToTarget, which keeps one cooldown for all targets. OnStart records the
 * root object, and OnFrame stops the rotor once it no longer lies within that root.
 */
#include "game/entities/vehicles/blade_animation.h"

#include "engine/physics/physics.h"
#include "game/entities/core/physical_entity_2d.h"

namespace Game::Core {
namespace {

Ref<Health> FindHealth(const SceneObject& target) {
    if (const auto health = target.GetInParent<Health>()) return health;
    const auto entity = target.Get<PhysicalEntity2D>();
    return entity ? entity->Health : nullptr;
}

}  // namespace

void BladeAnimation::OnStart() {
    _mainVehicle = Object().Root();
    if (!blades) blades = Object();
    if (playOnAwake) Play();
}

void BladeAnimation::Stop() {
    _isPlaying = false;
    // Stopped end on, it would be invisible.
    if (isSeenEdgeOn) ShowSpin(0.0f);
}

void BladeAnimation::OnFrame() {
    if (!_isPlaying) return;
    // WasSet tells a vehicle that is gone, which stops the rotor, from one not yet recorded.
    if (_mainVehicle.WasSet() && !(_mainVehicle && Object().IsWithin(*_mainVehicle))) {
        Stop();
        return;
    }
    // At 720 degrees a second, a frame of 1/60 second adds 12 degrees, so 355 wraps round to 7.
    ShowSpin(_spin + rotationSpeed * direction * Time::Delta());
}

void BladeAnimation::ShowSpin(float degrees) {
    _spin = engine::WrapAngle360(degrees);
    if (!blades) return;
    if (isSeenEdgeOn) {
        // The width follows the cosine of the spin: full at 0 degrees, nothing at 90, mirrored at
        // 180.
        blades->SetLocalScale({engine::DirectionOf(_spin).x, blades->LocalScale().y});
    } else {
        blades->SetLocalAngle(_spin);
    }
}

void BladeAnimation::Strike(const engine::Contact& contact) {
    if (!contact.OtherCollider || contact.PointCount == 0) return;
    ApplyDamageToTarget(contact.OtherCollider->Object(), contact.Points[0].Position, contact.Points[0].Normal);
}

void BladeAnimation::Strike(Ref<engine::Collider> other) {
    if (other) ApplyDamageToTarget(other->Object(), Position(), {});
}

void BladeAnimation::ApplyDamageToTarget(SceneObject& target, Vec2 point, Vec2 normal) {
    if (!_isPlaying || Time::Now() < _nextDamageTime) return;
    const auto health = FindHealth(target);
    if (!health || !health->IsAlive() || health->Object().IsWithin(Object().Root())) return;

    // Body and side are worked out before the damage is dealt, since that may destroy the target.
    auto body = health->Get<engine::RigidBody>();
    if (!body) body = target.GetInParent<engine::RigidBody>();
    const float side = engine::Sign(target.Position().x - Position().x);

    // With the default values this is 10 + 720 * 0.05 = 46.
    const float damage = baseDamage + std::abs(rotationSpeed) * speedDamageMultiplier;
    health->ApplyDamage({damage, point, normal, DamageCause::kBlade, Object()});
    if (body && body->IsDynamic()) {
        // The random x gives only the strength, here 0 to 15; the side decides the direction, away
        // from the rotor.
        body->SetVelocity({side * std::abs(Random::Range(knockbackVelocityX.x, knockbackVelocityX.y)),
                           Random::Range(knockbackVelocityY.x, knockbackVelocityY.y)});
    }
    // Only a hit that was dealt starts the wait: 0.1 seconds at a rate of 10.
    _nextDamageTime = Time::Now() + 1.0f / damageTickRate;
}

}  // namespace Game::Core
