/*
 * Toggles a rainbow look on the limbs of whatever is injected: Revert is tried first, and Apply
 * runs only if it found nothing to undo. The state lives in a tag beside each limb's renderer, not
 * in the syringe, so one syringe can undo another's work.
 */
#include "game/weapons/syringes/rainbow_syringe.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/ragdoll/ragdoll_balance.h"

namespace {

// Layers::Named would make up a layer that no camera draws.
std::optional<engine::Layer> FindLayer(std::string_view name) {
    for (engine::Layer layer = 0; layer < engine::Layers::kCount; ++layer) {
        if (!name.empty() && engine::Layers::NameOf(layer) == name) return layer;
    }
    return std::nullopt;
}

// False when no limb had the colours.
bool Revert(const std::vector<Ref<RagdollBalance>>& limbs) {
    // One tagged limb is enough to make the whole injection a removal: if three limbs of ten have
    // the tag, those three revert and the other seven stay plain.
    bool hadColours = false;
    for (const auto& limb : limbs) {
        const auto renderer = limb->GetInChildren<engine::SpriteRenderer>();
        const auto tag = renderer ? renderer->Get<RainbowAppliedTag>() : nullptr;
        if (!tag) continue;
        renderer->Material = tag->originalMaterial;
        limb->Object().SetLayer(tag->originalLayer);
        engine::DestroyComponentNow(tag);
        hadColours = true;
    }
    return hadColours;
}

}  // namespace

void RainbowSyringe::OnInjectStart(Ref<PhysicalEntity2D> target) {
    SyringeEntity2D::OnInjectStart(target);
    const auto limbs = LimbsOf(target);
    if (!limbs.empty() && !Revert(limbs)) Apply(limbs);
}

void RainbowSyringe::Apply(const std::vector<Ref<RagdollBalance>>& limbs) const {
    const engine::Shader& shader = rainbowShader ? *rainbowShader : engine::Shaders::kRainbowPulse;
    // The shader matters only when no material is set.
    const auto material = rainbowMaterial ? rainbowMaterial : engine::MakeMaterial(shader);
    const std::optional<engine::Layer> bloom = FindLayer(bloomLayerName);
    if (!bloom) Log::Warning("[RainbowSyringe] Layer '{}' not found. Skipping layer change.", bloomLayerName);

    for (const auto& limb : limbs) {
        const auto renderer = limb->GetInChildren<engine::SpriteRenderer>();
        if (!renderer) continue;
        auto& tag = renderer->Object().Add<RainbowAppliedTag>();
        // The old look must be saved before the lines below overwrite it, as Revert has no other
        // source for it.
        tag.originalMaterial = renderer->Material;
        tag.originalLayer = limb->Object().Layer();
        // With its own copy, a limb's material can change without affecting the others.
        renderer->Material = instancePerRenderer ? std::make_shared<engine::Material>(*material) : material;
        if (bloom) limb->Object().SetLayer(*bloom);
    }
}
