#pragma once

#include "game/war_ai/states/war_state.h"

// Enters the state that suits a weapon: a gun is fired, anything else is swung, and without one the fists will do.
void FightWith(IWarStateMachine& machine, Ref<Game::Core::PhysicalEntity2D> weapon);

// What the three states that go for the nearest enemy have in common.
class FightingState : public IWarState {
public:
    static constexpr float RetargetInterval = 0.5f;

    explicit FightingState(IWarStateMachine& machine);

    // Keeps the enemy it has when there is no other. Unless forced, it starts a new movement only for a new enemy.
    void RefreshEnemyTarget(bool forceMovement = false);

protected:
    Ref<Game::Core::PhysicalEntity2D> HeldWeapon() const;
    // Picks an enemy at once and sets off.
    void Engage();
    // True once in each interval.
    bool IsRetargetDue();
    void FaceEnemy() const;

    IWarStateMachine& _warStateMachine;
    Ref<CharacterView> _characterView;
    Ref<CharacterView> _enemy;

private:
    // Starts the state's own kind of movement toward the enemy.
    virtual void StartMovement() = 0;

    float _nextRetargetTime = 0.0f;
};
