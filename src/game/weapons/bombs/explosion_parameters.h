#pragma once

#include <optional>

#include "game/entities/parameters/entity_parameters.h"
#include "game/weapons/bombs/explosion_parametrs_handler.h"

// The parameters of a bomb that is not a block: the usual ones, and its power.
class ExplosionParameters : public Game::Core::EntityParameters {
public:
    void OnCreate() override;

protected:
    void ApplySliderInternal(const Game::Core::EntityParam& p, float v) override;

private:
    std::optional<ExplosionParametrsHandler> _explosionParametrsHandler;
};
