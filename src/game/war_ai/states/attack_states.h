#pragma once

#include "game/war_ai/blows/rotate_hands_during_war.h"
#include "game/war_ai/states/fighting_state.h"

// Walks at the nearest enemy, swinging what it holds.
class MeleeAttackWarState : public FightingState {
public:
    using FightingState::FightingState;

    void Update() override;
    void Enter() override;
    void Exit() override;
    void Accept(IWarStateVisitor& visitor) override { visitor.Visit(*this); }

private:
    void StartMovement() override;

    Ref<Game::Core::PhysicalEntity2D> _weapon;
    RotateHandsDuringWar _rotateHandsDuringWar{_characterView};
};

// Aims a gun at the nearest enemy, and keeps it firing.
class RangeAttackWaState : public FightingState {
public:
    using FightingState::FightingState;

    // From the right axis of `from` to the way in which `to` lies.
    static float GetAngle(const SceneObject& from, const SceneObject& to);

    void Update() override;
    void Enter() override;
    void Exit() override;
    void Accept(IWarStateVisitor& visitor) override { visitor.Visit(*this); }

private:
    void StartMovement() override;
    void SetFiring(bool isFiring) const;
    void Aim() const;

    Ref<Game::Core::PhysicalEntity2D> _weapon;
    // An arm at angle 0 hangs down.
    float _offset = 90.0f;
};
