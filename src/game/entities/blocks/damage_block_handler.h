#pragma once

#include "game/entities/core/physical_entity_2d.h"

class DamageBlockHandler {
public:
    // Damages the target; of a welded figure, the block nearest to the hit.
    static void ApplyDamage(Ref<Game::Core::PhysicalEntity2D> target, const Game::Core::DamageInfo& damageInfo);
};
