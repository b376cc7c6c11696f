/*
 * Holds what the fighting states share: the choice of state for a weapon, the search for an enemy
 * and the timer between searches. Engage sets the timer and forces a movement at entry; later the
 * states ask IsRetargetDue before a routine refresh. A refresh that finds somebody new stores the
 * enemy before StartMovement, which reads it.
 */
#include "game/war_ai/states/fighting_state.h"

#include "game/characters/character_view.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/states/attack_states.h"
#include "game/war_ai/states/follow_states.h"
#include "game/war_ai/war/found_entity_ai_handler.h"
#include "game/weapons/guns/gun_entity_2d.h"

void FightWith(IWarStateMachine& machine, Ref<Game::Core::PhysicalEntity2D> weapon) {
    if (!weapon) {
        machine.ChangeState<FollowEnemyWarState>();
    } else if (weapon.As<GunEntity2D>()) {
        machine.ChangeState<RangeAttackWaState>();
    } else {
        machine.ChangeState<MeleeAttackWarState>();
    }
}

FightingState::FightingState(IWarStateMachine& machine)
    : _warStateMachine(machine), _characterView(machine.CharacterView()) {}

void FightingState::RefreshEnemyTarget(bool forceMovement) {
    Ref<CharacterView> closest;
    float distance = 0.0f;
    if (!FoundEntityAiHandler::IsFoundClosestEnemy(_warStateMachine, closest, distance)) return;
    if (closest == _enemy && !forceMovement) return;
    _enemy = closest;
    StartMovement();
}

Ref<Game::Core::PhysicalEntity2D> FightingState::HeldWeapon() const {
    return PickUpAiController::Instance()->GetWeaponByCharacter(_characterView);
}

void FightingState::Engage() {
    _nextRetargetTime = Time::Now() + RetargetInterval;
    RefreshEnemyTarget(true);
}

bool FightingState::IsRetargetDue() {
    if (Time::Now() < _nextRetargetTime) return false;
    // Counted from the check that passed, not from the due time: due at 10.0 but asked at 10.3,
    // the next is 10.8.
    _nextRetargetTime = Time::Now() + RetargetInterval;
    return true;
}

void FightingState::FaceEnemy() const {
    // Needs an enemy. One at the same x counts as left.
    const bool isEnemyRight = _enemy->GetXPosition() > _characterView->GetXPosition();
    if (isEnemyRight == _characterView->IsRight()) return;
    if (isEnemyRight) {
        _characterView->FlipRight();
    } else {
        _characterView->FLipLeft();
    }
}
