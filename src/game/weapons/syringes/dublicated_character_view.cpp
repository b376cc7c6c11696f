/*
 * Switches off blood decals below this object whose material has a stencil id of -1, checking anew
 * each frame so that later decals are caught too. A decal without a renderer or material is left
 * alone.
 */
#include "game/weapons/syringes/dublicated_character_view.h"

#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/blood/blood_decal.h"

namespace {

constexpr int kNoMask = -1;

bool IsUnbound(const BloodDecal& decal) {
    const auto renderer = decal.Get<engine::SpriteRenderer>();
    return renderer && renderer->Material && renderer->Material->GetInt(engine::kStencilIdProperty) == kNoMask;
}

}  // namespace

void DublicatedCharacterView::OnFrame() {
    for (const auto& decal : GetAllInChildren<BloodDecal>()) {
        if (engine::Contains(decal->Name(), "Blood") && IsUnbound(*decal)) decal->Object().SetActive(false);
    }
}
