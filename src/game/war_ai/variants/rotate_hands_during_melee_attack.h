#pragma once

#include "game/prelude.h"

class CharacterView;
class RagdollBalance;

// Another way of swinging, which the game does not use: one hand strikes whenever the target is within reach, or both
// are raised and stay there.
class RotateHandsDuringMeleeAttack : public engine::Tracked {
public:
    explicit RotateHandsDuringMeleeAttack(CharacterView& character);

    // Each of these ends what the hands were doing.
    void StartAttacking(Ref<CharacterView> target);
    void RaiseHands();
    void Stop() { _routine.Stop(); }

private:
    Routine AttackLoop(Ref<CharacterView> target);
    Routine Turn(Ref<RagdollBalance> hand, float toAngle);
    Routine Raise();
    bool IsWithinReach(Ref<CharacterView> target) const;

    Ref<CharacterView> _characterView;
    Ref<RagdollBalance> _frontHand;
    Ref<RagdollBalance> _backHand;
    engine::RoutineHandle _routine;
};
