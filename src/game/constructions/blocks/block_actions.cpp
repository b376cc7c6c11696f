/*
 * Presses the freeze parameter of single blocks and releases whole lists of blocks from grid and
 * constraints, passing over empty references and missing parts.
 */
#include "game/constructions/blocks/block_actions.h"

#include "game/constructions/blocks/block_view.h"
#include "game/entities/blocks/block.h"
#include "game/entities/blocks/block_parameters.h"

void PressFreeze(Ref<BlockView> block, bool isPlayParticle) {
    if (!block) return;
    if (const auto parameters = block->Get<BlockParameters>()) {
        parameters->PressButtonDefault(Game::Core::ParamKey::kFreeze, isPlayParticle);
    }
}

void PressFreezeAlone(Ref<BlockView> block) {
    const auto parameters = block ? block->Get<BlockParameters>() : nullptr;
    if (!parameters) return;
    // Off only for the span of the press, which therefore sees it cleared; afterwards it is true,
    // whatever it was before.
    parameters->IsWorkingFreeze = false;
    PressFreeze(block);
    parameters->IsWorkingFreeze = true;
}

void MakeClusterDynamic(const BlockList& blocks) {
    for (const Ref<BlockView>& view : blocks) {
        if (!view) continue;
        if (const Ref<Block> block = view->Block()) block->moveByGrid = false;
        if (const auto body = view->Body()) body->SetConstraints(engine::Constraints::None);
    }
}
