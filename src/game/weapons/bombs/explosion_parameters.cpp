/*
 * Makes the handler before the base class's OnCreate, so that a slider applied there already
 * reaches the bomb, and adds the power default afterwards.
 */
#include "game/weapons/bombs/explosion_parameters.h"

#include "game/weapons/bombs/bomb.h"

void ExplosionParameters::OnCreate() {
    _explosionParametrsHandler.emplace(Get<Bomb>(), this);
    EntityParameters::OnCreate();
    _explosionParametrsHandler->EnsureDefaultsOnce();
}

void ExplosionParameters::ApplySliderInternal(const Game::Core::EntityParam& p, float v) {
    if (_explosionParametrsHandler) _explosionParametrsHandler->ApplySliderInternal(p, v);
    EntityParameters::ApplySliderInternal(p, v);
}
