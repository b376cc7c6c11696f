#pragma once

#include "game/war_ai/states/war_state.h"

// Finds what a fighter goes for. Of two that are equally near, the earlier in the machine's list wins.
class FoundEntityAiHandler {
public:
    // From torso to torso.
    static bool IsFoundClosestEnemy(const IWarStateMachine& machine, Ref<CharacterView>& closestEnemy,
                                    float& closestDistance);
    // Along the floor, held weapons included.
    static bool IsFoundWeapon(const IWarStateMachine& machine, Ref<Game::Core::PhysicalEntity2D>& closestWeapon,
                              float& closestDistance);

    // The nearest living one of the candidates, the seeker aside; empty when there is none.
    static Ref<CharacterView> ClosestEnemyAmong(const CharacterList& candidates, CharacterView& seeker);
};
