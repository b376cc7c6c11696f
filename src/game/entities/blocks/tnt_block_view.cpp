/*
 * Ties a block's activate event to `Activate` and, while `_isActivate` is set, keeps its mask
 * sprites hidden and its target joint off.
 */
#include "game/entities/blocks/tnt_block_view.h"

#include "engine/core/text.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "game/entities/blocks/block_parameters.h"
#include "game/entities/room/background_window.h"

void TntBlockView::OnCreate() {
    if (const auto parameters = Get<BlockParameters>()) parameters->OnActivate.Add(this, &TntBlockView::Activate);
}

void TntBlockView::OnFrame() {
    if (!_isActivate) return;
    // Repeated each frame, so a mask or joint that appears or is enabled later is switched off
    // too.
    for (const auto& renderer : GetAllInChildren<engine::SpriteRenderer>()) {
        if (engine::Contains(renderer->Name(), BackgroundWindow::kMaskName)) renderer->SetEnabled(false);
    }
    if (const auto grip = Get<engine::TargetJoint>()) grip->SetEnabled(false);
}
