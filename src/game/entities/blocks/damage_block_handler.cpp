/*
 * Passes damage on to its target, first swapping a block for whichever block in its hierarchy has
 * its position nearest to the hit point.
 */
#include "game/entities/blocks/damage_block_handler.h"

#include "game/entities/blocks/block.h"

void DamageBlockHandler::ApplyDamage(Ref<Game::Core::PhysicalEntity2D> target,
                                     const Game::Core::DamageInfo& damageInfo) {
    if (target.As<Block>()) {
        target = std::ranges::min(target->GetAllInChildren<Block>(), {}, [&](const Ref<Block>& block) {
            return engine::Distance(block->Position(), damageInfo.Point);
        });
    }
    // A target without health ignores the hit.
    if (target && target->Health) target->Health->ApplyDamage(damageInfo);
}
