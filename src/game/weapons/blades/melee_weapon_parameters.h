#pragma once

#include "game/entities/parameters/entity_parameters.h"

// The parameters of a melee weapon, whose flips mirror it without touching its scale.
class MeleeWeaponParameters : public Game::Core::EntityParameters {
protected:
    void ApplyFlipVertical(float v) override;
    void ApplyFlipHorizontal(float v) override;
};
