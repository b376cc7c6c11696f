#pragma once

#include <functional>

#include "game/war_ai/movement/movement_ai_handler.h"
#include "game/war_ai/states/war_state.h"
#include "game/war_ai/war/flip_hooks.h"

// One character's war state machine.
class EntityWarAiHandler final : public IWarStateMachine, public engine::Tracked {
public:
    EntityWarAiHandler(::CharacterView& character, std::function<CharacterList()> characterViewsProvider,
                       std::function<EntityList()> weaponViewsProvider, bool isInWar);

    void StartWar();
    // Also for a character that is dead or gone.
    void StopWar() { ChangeState<NoWarState>(); }
    void Update();
    // The player takes hold of the character, and lets go. It fights on regardless.
    void Take(Ref<Game::Core::PhysicalEntity2D> /*limb*/) {}
    void OnRelease(Ref<Game::Core::PhysicalEntity2D> /*limb*/) {}

    Ref<::CharacterView> CharacterView() const override { return _characterView; }
    MovementAiHandler& Movement() override { return _movementAiHandler; }
    ::FlipCharacterAiHandler& FlipCharacterAiHandler() override { return _flipCharacterAiHandler; }
    CharacterList GetCharacterViews() const override { return _characterViewsProvider(); }
    EntityList GetWeaponViews() const override { return _weaponViewsProvider(); }

private:
    WarStates CreateStates();
    void ChangeStateTo(std::type_index type) override;

    Ref<::CharacterView> _characterView;
    std::function<CharacterList()> _characterViewsProvider;
    std::function<EntityList()> _weaponViewsProvider;
    ::FlipCharacterAiHandler _flipCharacterAiHandler;
    WarStates _warStates;
    MovementAiHandler _movementAiHandler;
    Ref<IWarState> _currentWarState;
};
