/*
 * Brings an unarmed character to an enemy or to a weapon, until it holds something to fight with.
 * Both states listen to PuttedInHands from Enter to Exit and also ask in Update who holds what;
 * either way FightWith picks the next state. The weapon walk falls back to FollowEnemyWarState
 * when no weapon is near enough, or when its weapon is gone or in other hands.
 */
#include "game/war_ai/states/follow_states.h"

#include "game/characters/character_view.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/shell/config/global_config_controller.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/movement/movement_ai_handler.h"
#include "game/war_ai/war/found_entity_ai_handler.h"

using Game::Core::PhysicalEntity2D;

void FollowEnemyWarState::Enter() {
    PickUpAiController::Instance()->PuttedInHands.Add(this, &FollowEnemyWarState::OnPutInHands);
    Engage();
    _rotateHandsDuringWar.StartHandRotation();
}

void FollowEnemyWarState::Update() {
    // A weapon taken before Enter raised no event that this state could hear, so it has to be
    // asked for.
    if (const Ref<PhysicalEntity2D> weapon = HeldWeapon()) {
        FightWith(_warStateMachine, weapon);
        return;
    }
    // IsRetargetDue stands first so that the timer moves on even when the enemy is dead. Without a
    // living enemy the search runs at each update instead of each half second.
    if (IsRetargetDue() || !IsLiving(_enemy)) RefreshEnemyTarget(true);
}

void FollowEnemyWarState::Exit() {
    PickUpAiController::Instance()->PuttedInHands.Remove(this);
    _warStateMachine.Movement().StopMovement();
    _rotateHandsDuringWar.StopHandRotation();
}

void FollowEnemyWarState::OnPutInHands(Ref<PhysicalEntity2D> weapon, Ref<CharacterView> character) {
    if (character == _characterView) FightWith(_warStateMachine, weapon);
}

void FollowEnemyWarState::StartMovement() { _warStateMachine.Movement().StartMovement<FollowEnemyWarState>(_enemy); }

FollowWeaponWarState::FollowWeaponWarState(IWarStateMachine& machine)
    : _warStateMachine(machine), _characterView(machine.CharacterView()) {}

float FollowWeaponWarState::Distance() { return LiveConfig().PickUpDistance; }

void FollowWeaponWarState::Enter() {
    PickUpAiController::Instance()->PuttedInHands.Add(this, &FollowWeaponWarState::OnPutInHands);
    float distance = 0.0f;
    // The search fills in _weapon and distance, so it has to come first. A weapon exactly at the
    // limit is too far.
    if (FoundEntityAiHandler::IsFoundWeapon(_warStateMachine, _weapon, distance) && distance < Distance()) {
        _warStateMachine.Movement().StartMovement<FollowWeaponWarState>(_weapon);
    } else {
        _warStateMachine.ChangeState<FollowEnemyWarState>();
    }
}

void FollowWeaponWarState::Update() {
    if (!_weapon || IsWeaponStolen()) {
        _warStateMachine.ChangeState<FollowEnemyWarState>();
    } else if (PickUpAiController::Instance()->GetCharacterByWeapon(_weapon) == _characterView) {
        FightWith(_warStateMachine, _weapon);
    }
}

void FollowWeaponWarState::Exit() {
    PickUpAiController::Instance()->PuttedInHands.Remove(this);
    _warStateMachine.Movement().StopMovement();
}

bool FollowWeaponWarState::IsWeaponStolen() const {
    const Ref<CharacterView> holder = PickUpAiController::Instance()->GetCharacterByWeapon(_weapon);
    // A weapon that nobody holds is not stolen, so the walk goes on.
    return holder && holder != _characterView;
}

void FollowWeaponWarState::OnPutInHands(Ref<PhysicalEntity2D> weapon, Ref<CharacterView> character) {
    if (character == _characterView) FightWith(_warStateMachine, weapon);
}
