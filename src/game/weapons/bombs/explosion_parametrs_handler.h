#pragma once

#include "game/prelude.h"

class Bomb;

namespace Game::Core {
class EntityParameters;
struct EntityParam;
}  // namespace Game::Core

// Gives the parameters of a bomb their "power" slider, and hands its value to the bomb.
class ExplosionParametrsHandler {
public:
    static constexpr std::string_view kPower = "power";

    ExplosionParametrsHandler(Ref<Bomb> bomb, Ref<Game::Core::EntityParameters> entityParameters)
        : _bomb(bomb), _entityParameters(entityParameters) {}

    void EnsureDefaultsOnce();
    void ApplySliderInternal(const Game::Core::EntityParam& parameter, float value);

private:
    Ref<Bomb> _bomb;
    Ref<Game::Core::EntityParameters> _entityParameters;
};
