/*
 * Moves a held weapon's body to the provider's position at each physics step, and each frame makes
 * the weapon's collected colliders triggers or solid according to the war flag. AddWeapon fills
 * the list of colliders that SetPassable works on, while the angle and the on/off switch go
 * straight to the hand's balance.
 */
#include "game/war_ai/hands/active_weapon_point.h"

#include "engine/physics/physics.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/war_ai/ai_controller.h"

namespace {

constexpr float kAnchorSeconds = 0.15f;

}  // namespace

// The balance must not be empty here, though the other methods accept a grip that has none.
void ActiveWeaponPoint::Init(Ref<RagdollBalance> balance) {
    _balance = balance;
    balance->SetEnabled(true);
}

void ActiveWeaponPoint::AddWeapon(Ref<Game::Core::PhysicalEntity2D> weapon) {
    // The former weapon must turn solid before its list is cleared; afterwards nothing here could
    // reach its colliders.
    SetPassable(false);
    _solids.clear();
    _weapon = weapon;
    if (!weapon) return;
    for (const Ref<engine::Collider>& collider : weapon->Object().GetAll<engine::Collider>()) {
        // Colliders that are triggers already are left out, or SetPassable(false) would make them
        // solid.
        if (!collider->IsTrigger()) _solids.push_back(collider);
    }
}

void ActiveWeaponPoint::SetAngles(float angle) {
    _angle = angle;
    UpdateAngles();
}

void ActiveWeaponPoint::UpdateAngles() const {
    if (_balance) _balance->SetRestingWorldAngle(_angle);
}

void ActiveWeaponPoint::UpdateView() const {
    if (_balance) _balance->SetEnabled(IsWorking);
}

void ActiveWeaponPoint::UpdateConnectedActor(Vec2 anchor) {
    _fixedJoint2D = Get<engine::FixedJoint>();
    _connectedAnchor = anchor;
}

Routine ActiveWeaponPoint::Wait() {
    // With frames of 0.1 s the anchor is set at 0 and 0.1, and the routine ends at 0.2. The joint
    // is tested each time because it may go, or be switched off, between frames.
    for (float elapsed = 0.0f; elapsed < kAnchorSeconds; elapsed += Time::Delta()) {
        if (_fixedJoint2D && _fixedJoint2D->IsEnabled()) _fixedJoint2D->SetConnectedAnchor(_connectedAnchor);
        co_await engine::NextFrame();
    }
}

void ActiveWeaponPoint::OnPhysicsStep() {
    if (_weapon && _weapon->Body && _getPosition) _weapon->Body->MovePosition(_getPosition());
}

void ActiveWeaponPoint::OnFrame() {
    if (_weapon) SetPassable(AiController::Instance()->IsStartWar());
}

void ActiveWeaponPoint::SetPassable(bool isPassable) const {
    for (const Ref<engine::Collider>& collider : _solids) {
        if (collider) collider->SetTrigger(isPassable);
    }
}
