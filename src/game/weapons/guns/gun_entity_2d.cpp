/*
 * Turns the time a gun is active into shots: OnLateFrame runs the cooldown down and hands over to
 * ActiveLogicUpdate, which shoots, plays the effects and restarts the cooldown. Shoot only reads
 * the cooldown, so a caller that fires several bullets at once must set it after the last. The
 * muzzle position and the forward direction follow the same mirroring rule, so that bullets,
 * recoil and particles agree on where the barrel is.
 */
#include "game/weapons/guns/gun_entity_2d.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/optimization/optimization_particle_system_tracker.h"
#include "game/effects/sound/sound_manager.h"
#include "game/weapons/direction.h"
#include "game/weapons/guns/bullet_entity_2d.h"

void GunEntity2D::OnCreate() {
    PhysicalEntity2D::OnCreate();
    if (!muzzle) muzzle = Object();
    if (!_spriteRenderer) _spriteRenderer = GetInChildren<engine::SpriteRenderer>(Inactive::Include);
    // Inactive colliders count too, so one that is switched on later still lets the gun's bullets
    // pass.
    ownerColliders = GetAllInChildren<engine::Collider>(Inactive::Include);
    if (centerOfMass && Body) Body->SetCenterOfMass(centerOfMass->LocalPosition());
    if (fireParticles) fireParticles->Object().GetOrAdd<OptimizationParticleSystemTracker>();
}

void GunEntity2D::OnLateFrame() {
    // The overshoot is dropped, not carried over: with a cooldown of 0.2 and frames of 0.03, the
    // seventh frame reaches -0.01 and fires, so shots come 0.21 apart.
    if (cooldownLeft > 0.0f) cooldownLeft -= Time::Delta();
    if (isActive && cooldownLeft <= 0.0f) ActiveLogicUpdate(Time::Delta());
}

void GunEntity2D::ActiveLogicUpdate(float /*dt*/) {
    // A shot that yields no bullet costs no cooldown, and the gun tries again on the next frame.
    if (!Shoot(GetForwardDirection(), true)) return;
    PlayFireEffects();
    ApplyCooldown();
}

bool GunEntity2D::IsSpriteMirrored() const { return _spriteRenderer && _spriteRenderer->FlipX; }

Vec2 GunEntity2D::GetForwardDirection() const {
    // A negative scale already turns this axis round, so only a flip of the sprite alone has to be
    // undone by hand.
    const Vec2 axis = (muzzle ? *muzzle : Object()).TransformVector(engine::kRight);
    return DirectionOr(ShouldInvertForSpriteMirror() ? -axis : axis, engine::kRight);
}

Vec2 GunEntity2D::GetMuzzleWorldPosition() const {
    if (!muzzle) return Position();
    if (!ShouldInvertForSpriteMirror()) return muzzle->Position();
    // Flipping the sprite does not move the muzzle object, so its place is mirrored in the gun's
    // own space: (0.5, 0.1) becomes (-0.5, 0.1).
    const Vec2 local = Object().InverseTransformPoint(muzzle->Position());
    return Object().TransformPoint({-local.x, local.y});
}

Ref<BulletEntity2D> GunEntity2D::Shoot(Vec2 direction, bool isSpread) {
    if (cooldownLeft > 0.0f || !bulletPrefab) return {};
    const auto bullet = engine::Instantiate(bulletPrefab, {.Position = GetMuzzleWorldPosition(), .Angle = 0.0f});
    Created.Raise(bullet);

    // Multiplies the prefab's own scale: a gun at scale 2 fires bullets twice their usual size.
    if (const float scale = GetGunScaleFactor(); scale > 0.0f) {
        bullet->Object().SetLocalScale(bullet->Object().LocalScale() * scale);
    }
    // The strayed direction replaces the aimed one, so the recoil below pushes back along the
    // bullet's real path.
    if (isSpread) direction = ApplySpread(direction);
    bullet->SetLifetime(bulletLifetime);
    bullet->Init(bulletSpeed, bulletDamage, direction, Object(), bulletRicochetOnNoHealth, bulletPushImpulseScale,
                 bulletDamageLifetimePenalty, isSpread);

    if (ownerColliders.empty()) ownerColliders = GetAllInChildren<engine::Collider>(Inactive::Include);
    // The bullet starts at the muzzle and could otherwise strike the gun that fired it.
    for (const auto& collider : ownerColliders) engine::physics::IgnoreCollision(collider, bullet->col);
    ApplyRecoil(*bullet, direction);
    return bullet;
}

Vec2 GunEntity2D::ApplySpread(Vec2 direction) const {
    // Bad limits are mended: a negative minimum becomes 0, and a maximum below the minimum is
    // raised to it, so 5 and 3 give exactly 5 degrees. With 2 and 6 the bullet strays by 2 to 6
    // degrees to one side, and not by less than 2.
    const float least = std::max(0.0f, bulletSpreadMinDeg);
    const float most = std::max(bulletSpreadMaxDeg, least);
    if (most <= 0.0f) return engine::Normalized(direction);
    const float angle = Random::Range(least, most);
    return engine::Rotated(DirectionOr(direction, engine::kRight), Random::Chance(0.5f) ? -angle : angle);
}

// It acts at the muzzle, so a barrel above the centre of mass climbs.
void GunEntity2D::ApplyRecoil(const BulletEntity2D& bullet, Vec2 direction) const {
    const float impulse = bullet.Momentum() * recoilScale;
    // A negative recoilScale therefore gives no recoil, not a push forward.
    if (!Body || impulse <= 0.0f) return;
    Body->AddForceAt(-engine::Normalized(direction) * impulse, GetMuzzleWorldPosition(), engine::ForceMode::Impulse);
}

void GunEntity2D::PlayFireEffects() {
    const Vec2 point = GetMuzzleWorldPosition();
    if (const auto sound = Game::Audio::SoundManager::Instance()) sound->PlayAt(fireSfx, point, this);
    // The sound comes before this check, so a gun without particles is still heard.
    if (!fireParticles || fireParticlesPerShot <= 0) return;

    fireParticles->Object().SetPosition(point);
    if (fireParticlesRotate) fireParticles->Object().SetAngle(engine::AngleOf(GetForwardDirection()));
    for (const auto& system : fireParticles->GetAllInChildren<engine::ParticleSystem>()) {
        system->Emit(fireParticlesPerShot);
    }
}
