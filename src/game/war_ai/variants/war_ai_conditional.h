#pragma once

#include "game/war_ai/war/war_roster.h"

// A barer war rule, which the game does not use: the Space key alone switches it, it goes on for the dead too, and
// AiController never hears of it.
class WarAiConditional : public WarRoster {
public:
    WarAiConditional(CharacterList characters, std::vector<Ref<WeaponView>> weapons);

    void Update() override;

private:
    void StartWar() override;
    void StopWar() override;
};
