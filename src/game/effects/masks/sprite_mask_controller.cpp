/*
 * Builds the stencil materials for surfaces and marks and keeps their drawing order in step with
 * the renderer's sorting order. Both kinds go through Apply and differ only in the shader.
 */
#include "game/effects/masks/sprite_mask_controller.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace {

void Apply(engine::SpriteRenderer& renderer, const engine::Shader& shader, int stencilID) {
    // The new material comes first, since the id and the order are written into it.
    renderer.Material = engine::MakeMaterial(shader);
    renderer.Material->SetInt(engine::kStencilIdProperty, stencilID);
    SpriteMaskController::UpdateOrderInLayer(renderer);
}

}  // namespace

void SpriteMaskController::ApplySpriteMask(engine::SpriteRenderer& renderer, int stencilID) {
    Apply(renderer, engine::Shaders::kStencilMask, stencilID);
}

void SpriteMaskController::ApplySpriteMaskToCopy(engine::SpriteRenderer& copy, int stencilID) {
    ApplySpriteMask(copy, stencilID);
    // Set last, because ApplySpriteMask has just replaced the material.
    copy.Material->WritesColor = false;
}

void SpriteMaskController::ApplyToBlood(engine::SpriteRenderer& renderer, int stencilID) {
    Apply(renderer, engine::Shaders::kStencilDrawInMask, stencilID);
}

void SpriteMaskController::UpdateOrderInLayer(engine::SpriteRenderer& renderer) {
    if (!renderer.Material || renderer.Material->Shader().Stencil == engine::StencilRole::None) return;
    renderer.Material->SetInt("_OrderInLayer", renderer.SortingOrder);
    // A sorting order of 5 gives a queue 5 above the default, and a negative one falls below it.
    renderer.Material->RenderQueue = engine::kDefaultRenderQueue + renderer.SortingOrder;
}

std::optional<int> SpriteMaskController::StencilIdOf(Ref<engine::SpriteRenderer> renderer) {
    // Reading the id needs a material that has the property, so each condition guards the next.
    if (!renderer || !renderer->Material || !renderer->Material->HasProperty(engine::kStencilIdProperty)) return {};
    return renderer->Material->GetInt(engine::kStencilIdProperty);
}
