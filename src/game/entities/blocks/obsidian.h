#pragma once

#include "game/entities/blocks/block.h"

// A block that nothing but an impact can damage.
class Obsidian : public Block, public Game::Core::IDamageFilter {
public:
    bool CanApplyDamage(const Game::Core::DamageInfo& damageInfo) const override {
        return damageInfo.Cause == Game::Core::DamageCause::kImpact;
    }
};
