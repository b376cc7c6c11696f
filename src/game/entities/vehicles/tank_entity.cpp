/*
 * Gives a car a cannon that fires on the activate button. FireCannon starts the reload, creates
 * the shell at the fire point, has ArmShell set it off, and then shoves it out. Damage whose cause
 * names an explosion is refused.
 */
#include "game/entities/vehicles/tank_entity.h"

#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/weapons/bombs/bomb.h"

namespace Game::Core {

void TankEntity::HandleActivateButtonPressed() {
    CarEntity::HandleActivateButtonPressed();
    FireCannon();
}

bool TankEntity::CanApplyDamage(const DamageInfo& info) const {
    return !engine::ContainsIgnoringCase(info.Cause, DamageCause::kExplosion);
}

bool TankEntity::HasLostBarrel() const {
    // A barrel that was never assigned does not count as lost, so such a tank can still fire.
    return barrelTransform.WasSet() && !(barrelTransform && barrelTransform->IsWithin(Object()));
}

void TankEntity::FireCannon() {
    if (_isReloading || !firePoint || !tntPrefab || HasLostBarrel()) return;
    StartRoutine(ReloadRoutine());

    SceneObject& shell = tntPrefab->Instantiate({.Position = firePoint->Position(), .Angle = firePoint->Angle()});
    ArmShell(shell);

    const auto hullSprite = GetInChildren<engine::SpriteRenderer>();
    const bool facesLeft = hullSprite && hullSprite->FlipX;
    if (const auto shellSprite = shell.Get<engine::SpriteRenderer>()) shellSprite->FlipX = facesLeft;
    if (const auto body = shell.Get<engine::RigidBody>()) {
        // Flipping the hull sprite does not turn the fire point, so the push is reversed by hand
        // for a tank that faces left.
        body->AddForce(firePoint->Right() * (facesLeft ? -fireForce : fireForce), engine::ForceMode::Impulse);
    }
}

void TankEntity::ArmShell(SceneObject& shell) const {
    // The shell starts out at the tank and must not collide with it. Inactive colliders are
    // included in case they are enabled later.
    const auto own = GetAllInChildren<engine::Collider>(Inactive::Include);
    for (const auto& collider : shell.GetAllInChildren<engine::Collider>(Inactive::Include)) {
        for (const auto& other : own) engine::physics::IgnoreCollision(collider, other);
    }
    // An enabled target joint would pull the shell towards its target and work against the shot.
    if (const auto grip = shell.Get<engine::TargetJoint>()) grip->SetEnabled(false);

    if (const auto parameters = shell.Get<EntityParameters>()) {
        // Raises the event directly, so the shell needs no "activate" entry in its list.
        parameters->applyActivate.Raise();
    } else if (const auto bomb = shell.Get<Bomb>()) {
        bomb->Activate();
    }
    // Nothing may destroy it before it goes off.
    for (const auto& health : shell.GetAllInChildren<class Health>(Inactive::Include)) health->SetEnabled(false);
}

Routine TankEntity::ReloadRoutine() {
    _isReloading = true;
    // Clears the flag however the routine ends, even if it is dropped during the wait.
    const engine::ScopeExit reloaded(*this, [this] { _isReloading = false; });
    co_await engine::Seconds(reloadTime);
}

}  // namespace Game::Core
