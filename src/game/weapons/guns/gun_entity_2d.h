#pragma once

#include <vector>

#include "game/entities/core/physical_entity_2d.h"

class BulletEntity2D;

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// A gun that fires by itself while it is active.
class GunEntity2D : public Game::Core::PhysicalEntity2D {
public:
    // Without one the gun fires from its own position.
    Ref<SceneObject> muzzle;
    Ref<SceneObject> centerOfMass;
    // Its horizontal flip turns the gun round. The first one at or below the gun, unless the template sets it.
    Ref<engine::SpriteRenderer> _spriteRenderer;

    Ref<BulletEntity2D> bulletPrefab;
    float bulletSpeed = 20.0f;
    float bulletDamage = 10.0f;
    float bulletLifetime = 5.0f;
    bool bulletRicochetOnNoHealth = false;
    float bulletPushImpulseScale = 1.0f;
    float bulletDamageLifetimePenalty = 0.25f;
    // A bullet strays by an angle between these, to either side.
    float bulletSpreadMinDeg = 0.0f;
    float bulletSpreadMaxDeg = 0.0f;
    float recoilScale = 1.0f;
    float fireCooldownSec = 0.2f;

    Ref<Game::Audio::SoundProfile> fireSfx;
    // It and each of its sub-systems emit for every shot.
    Ref<engine::ParticleSystem> fireParticles;
    bool fireParticlesRotate = true;
    int fireParticlesPerShot = 1;

    bool isActive = false;
    float cooldownLeft = 0.0f;
    // Raised for each bullet, before it is scaled and sent off.
    Event<Ref<BulletEntity2D>> Created;

    virtual void Activate(bool enabled) { isActive = enabled; }
    void Activate() { Activate(!isActive); }
    // Fires one bullet, without flash or sound. Empty while the gun cools down.
    virtual Ref<BulletEntity2D> Shoot(Vec2 direction, bool isSpread);

    virtual Vec2 GetForwardDirection() const;
    Vec2 GetMuzzleWorldPosition() const;
    virtual float GetGunScaleFactor() const { return std::abs(Object().WorldScale().x); }
    bool IsScaleMirrored() const { return Object().WorldScale().x < 0.0f; }
    bool IsSpriteMirrored() const;
    bool IsMirrored() const { return IsScaleMirrored() || IsSpriteMirrored(); }
    bool ShouldInvertForSpriteMirror() const { return IsSpriteMirrored() && !IsScaleMirrored(); }

    void OnCreate() override;

protected:
    // The gun is active, and has cooled down.
    virtual void ActiveLogicUpdate(float dt);
    virtual void PlayFireEffects();
    virtual void ApplyCooldown() { cooldownLeft = std::max(0.0f, fireCooldownSec); }

private:
    void OnLateFrame() override;

    Vec2 ApplySpread(Vec2 direction) const;
    void ApplyRecoil(const BulletEntity2D& bullet, Vec2 direction) const;

    std::vector<Ref<engine::Collider>> ownerColliders;
};
