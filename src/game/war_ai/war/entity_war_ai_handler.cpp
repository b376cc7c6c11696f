/*
 * Drives one character through its war states: it owns an object of each state, refers to the
 * current one and swaps it on request. Each update runs that state, then the movement, and each
 * change is reported to the pick-up controller.
 */
#include "game/war_ai/war/entity_war_ai_handler.h"

#include "game/characters/character_view.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/states/attack_states.h"
#include "game/war_ai/states/follow_states.h"

EntityWarAiHandler::EntityWarAiHandler(::CharacterView& character,
                                       std::function<CharacterList()> characterViewsProvider,
                                       std::function<EntityList()> weaponViewsProvider, bool isInWar)
    : _characterView(character),
      _characterViewsProvider(std::move(characterViewsProvider)),
      _weaponViewsProvider(std::move(weaponViewsProvider)),
      _flipCharacterAiHandler(character),
      _warStates(CreateStates()),
      _movementAiHandler(character, _warStates) {
    // Either branch enters a state, which Update relies on, as it uses the current state
    // unchecked. A character that joins during a war fights at once.
    if (isInWar) {
        StartWar();
    } else {
        StopWar();
    }
}

void EntityWarAiHandler::StartWar() {
    FightWith(*this, PickUpAiController::Instance()->GetWeaponByCharacter(_characterView));
}

void EntityWarAiHandler::Update() {
    _currentWarState->Update();
    _movementAiHandler.Update();
    // Checked last, so that a sleeper ends the frame out of the war whatever its state has just
    // chosen.
    if (_characterView->IsSleeping) StopWar();
}

WarStates EntityWarAiHandler::CreateStates() {
    WarStates states;
    states.push_back(std::make_unique<FollowEnemyWarState>(*this));
    states.push_back(std::make_unique<FollowWeaponWarState>(*this));
    states.push_back(std::make_unique<MeleeAttackWarState>(*this));
    states.push_back(std::make_unique<NoWarState>());
    states.push_back(std::make_unique<RangeAttackWaState>(*this));
    return states;
}

void EntityWarAiHandler::ChangeStateTo(std::type_index type) {
    if (_currentWarState) _currentWarState->Exit();
    for (const std::unique_ptr<IWarState>& owned : _warStates) {
        IWarState& state = *owned;
        // The match is on the exact type. A state missing from CreateStates would leave the old
        // one current, to be entered again.
        if (type == typeid(state)) _currentWarState = state;
    }
    // Enter may change the state again.
    _currentWarState->Enter();
    // Read after Enter, so a nested change is reported by its final state, not by the one first
    // asked for.
    PickUpAiController::Instance()->UpdateWarState(_characterView, _currentWarState);
}
