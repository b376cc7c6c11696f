#pragma once

#include <functional>
#include <vector>

#include "game/prelude.h"

namespace engine {
class RigidBody;
class TrailRenderer;
}  // namespace engine

// A bullet: it flies straight at a constant speed, pushes and damages what it strikes, and then ends or ricochets.
// It deals its own damage, so its contacts never count as impacts.
class BulletEntity2D : public Component {
public:
    float speed = 0.0f;
    Vec2 direction = engine::kRight;
    // Both count for more the larger the bullet is.
    float damage = 0.0f;
    float impactImpulseScale = 1.0f;
    Ref<SceneObject> instigator;
    // When set and false for a struck collider, the bullet flies on without damaging it.
    std::function<bool(Ref<engine::Collider>)> ConditionalBeforeDamage;

    // These three are taken from the object where the template leaves them empty.
    Ref<engine::RigidBody> body;
    Ref<engine::Collider> col;
    Ref<engine::TrailRenderer> trail;
    // The trail's widest point follows the bullet's scale.
    bool autoScaleTrailWidth = true;

    // With a lifetime of 0 it flies until it hits.
    float lifetimeSeconds = 5.0f;
    float lifeLeft = 0.0f;
    // The seconds that each damaging hit costs a bullet that ricochets.
    float damageLifetimePenalty = 1.0f;

    bool ricochetOnNoHealth = false;
    int ricochetCount = 0;
    int ricochetMaxCount = 10;
    // The share of its speed that it keeps, and the speed below which it ends.
    float ricochetEnergyRetention = 0.9f;
    float ricochetMinSpeed = 1.0f;
    // It leaves from this far off the surface, with at least this much of its direction along the normal.
    float ricochetNormalOffset = 0.03f;
    float ricochetMinDotAway = 0.2f;
    float ricochetScaleMultiplier = 1.5f;

    // Sends it off. One that is not `isSpread` is a pellet, which for a while takes no notice of other bullets.
    void Init(float newSpeed, float newDamage, Vec2 newDirection, Ref<SceneObject> newInstigator, bool ricochets,
              float pushImpulseScale, float damageLifePenalty, bool isSpread);
    void SetLifetime(float seconds) { lifeLeft = lifetimeSeconds = std::max(0.0f, seconds); }
    void SetRicochet(bool enabled) { ricochetOnNoHealth = enabled; }

    float Damage() const { return damage; }
    float GetEffectiveDamage() const;
    float GetScaleFactor() const;
    // Mass times speed.
    float Momentum() const;

    void OnCreate() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnTriggerBegin(Ref<engine::Collider> other) override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    // The body's own velocity will not do: by the time of a contact hook, the solver has stopped it.
    Vec2 Velocity() const { return direction * speed; }
    void Launch();
    Routine Wait();
    void UpdateTrailWidthForScale();

    bool Spares(Ref<engine::Collider> collider) const;
    void ApplyImpactImpulse(const engine::Collider& collider, Vec2 point) const;
    bool HandleHit(const engine::Collider& collider, Vec2 point);
    // Whether it may ricochet after a hit, and if so takes the hit's cost off its life.
    bool PayForRicochet(bool hasDamaged);

    bool TryRicochet(const engine::Contact& contact);
    bool TryRicochetTrigger(Ref<engine::Collider> collider);
    bool Rebound(Ref<engine::Collider> collider, Vec2 point, Vec2 normal);
    void ApplyRicochetScale();
    void RestoreSurfacesAhead();
    Routine ReenableCollisionSoon(Ref<engine::Collider> collider, float delay);

    struct Surface {
        Ref<engine::Collider> collider;
        Vec2 normal;
    };

    // Those that it has bounced off.
    std::vector<Surface> _surfacesLeft;
    bool initialized = false;
    Vec2 prevPos{};
    bool _canTriggerBullet = true;
};
