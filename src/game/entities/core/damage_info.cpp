/*
 * Adds a flat amount to a hit, where Multiply scales it.
 */
#include "game/entities/core/damage_info.h"

namespace Game::Core {

void DamageInfo::Increase(float amount) {
    Amount += amount;
    Log::Error("INCREASE AMOUNT {}", Amount);
}

}  // namespace Game::Core
