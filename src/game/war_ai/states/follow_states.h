#pragma once

#include "game/war_ai/blows/rotate_hands_during_war.h"
#include "game/war_ai/states/fighting_state.h"

// Unarmed: walks at the nearest enemy, swinging both fists.
class FollowEnemyWarState : public FightingState {
public:
    using FightingState::FightingState;

    void Update() override;
    void Enter() override;
    void Exit() override;
    void Accept(IWarStateVisitor& visitor) override { visitor.Visit(*this); }
    void OnPutInHands(Ref<Game::Core::PhysicalEntity2D> weapon, Ref<CharacterView> character);

private:
    void StartMovement() override;

    RotateHandsDuringWar _rotateHandsDuringWar{_characterView};
};

// Walks to the nearest weapon. No transition leads here.
class FollowWeaponWarState : public IWarState {
public:
    explicit FollowWeaponWarState(IWarStateMachine& machine);

    // How far it will go for one.
    static float Distance();

    void Update() override;
    void Enter() override;
    void Exit() override;
    void Accept(IWarStateVisitor& visitor) override { visitor.Visit(*this); }
    bool IsWeaponStolen() const;
    void OnPutInHands(Ref<Game::Core::PhysicalEntity2D> weapon, Ref<CharacterView> character);

private:
    IWarStateMachine& _warStateMachine;
    Ref<CharacterView> _characterView;
    Ref<Game::Core::PhysicalEntity2D> _weapon;
};
