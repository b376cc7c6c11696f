/*
 * Runs the two armed fights on top of FightingState. Enter looks up the held weapon, lets Engage
 * choose an enemy and start the walk, and then sets the hands swinging or the gun firing; Exit
 * ends both. Update first checks that weapon and enemy are still there and otherwise changes to
 * FollowEnemyWarState, since the later steps dereference the enemy. After that it may retarget,
 * turns to the enemy and, with a gun, aims.
 */
#include "game/war_ai/states/attack_states.h"

#include "game/characters/character_view.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/active_weapon_point.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/movement/movement_ai_handler.h"
#include "game/war_ai/states/follow_states.h"
#include "game/weapons/guns/gun_entity_2d.h"
#include "game/weapons/guns/gun_parameters.h"

void MeleeAttackWarState::Enter() {
    _weapon = HeldWeapon();
    Engage();
    _rotateHandsDuringWar.StartHandRotation();
}

void MeleeAttackWarState::Update() {
    if (!_weapon || !IsLiving(_enemy)) {
        _warStateMachine.ChangeState<FollowEnemyWarState>();
        return;
    }
    if (IsRetargetDue()) RefreshEnemyTarget();
    FaceEnemy();
}

void MeleeAttackWarState::Exit() {
    _warStateMachine.Movement().StopMovement();
    _rotateHandsDuringWar.StopHandRotation();
}

void MeleeAttackWarState::StartMovement() { _warStateMachine.Movement().StartMovement<MeleeAttackWarState>(_enemy); }

float RangeAttackWaState::GetAngle(const SceneObject& from, const SceneObject& to) {
    return engine::SignedAngle(from.Right(), to.Position() - from.Position());
}

void RangeAttackWaState::Enter() {
    // SetFiring reads _weapon, so the lookup comes first.
    _weapon = HeldWeapon();
    Engage();
    SetFiring(true);
}

void RangeAttackWaState::Update() {
    // Whoever lives has a torso to aim at, or from.
    if (!_weapon || !IsLiving(_enemy) || !_characterView->Body()) {
        _warStateMachine.ChangeState<FollowEnemyWarState>();
        return;
    }
    if (IsRetargetDue()) RefreshEnemyTarget();
    FaceEnemy();
    Aim();
}

void RangeAttackWaState::Exit() {
    _warStateMachine.Movement().StopMovement();
    SetFiring(false);
}

void RangeAttackWaState::StartMovement() { _warStateMachine.Movement().StartMovement<RangeAttackWaState>(_enemy); }

// "activate" toggles, and the player may have pressed it too, or have handed the gun on.
void RangeAttackWaState::SetFiring(bool isFiring) const {
    const Ref<GunEntity2D> gun = _weapon.As<GunEntity2D>();
    if (!gun || gun->isActive == isFiring) return;
    const Ref<CharacterView> holder = PickUpAiController::Instance()->GetCharacterByWeapon(_weapon);
    // A gun that nobody holds still gets the press, so one that was dropped while firing can be
    // stopped on Exit.
    if (holder && holder != _characterView) return;
    if (const auto parameters = gun->Get<GunParameters>()) {
        parameters->PressButtonDefault(Game::Core::ParamKey::kActivate, false);
    }
}

void RangeAttackWaState::Aim() const {
    const Ref<ActiveWeaponPoint> grip = _characterView->GetInChildren<ActiveWeaponPoint>();
    if (!grip || !grip->Balance()) return;
    // An enemy straight along the body's right axis is at 0, so the arm rests at 0 + 90 = 90.
    grip->Balance()->restingAngle = GetAngle(*_characterView->Body(), *_enemy->Body()) + _offset;
}
