/*
 * Makes a copied item look like its source, and empties a copied syringe. Sprites are paired by
 * their name paths below the two roots, and each pair then gets the source's material or a stencil
 * variant of it. WaitDuplicate repeats this every frame for a quarter of a second.
 */
#include "game/interaction/spawning/duplication.h"

#include <unordered_map>

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/entities/core/base_item_view.h"
#include "game/weapons/syringes/dublicate_syringe.h"

namespace {

using engine::SpriteRenderer;

constexpr float kMaterialCopySeconds = 0.25f;
constexpr int kCopyStencilOffset = 5000;
constexpr float kEmptyLiquidScale = 0.06138043f;

std::shared_ptr<engine::Material> MaterialForCopy(const std::shared_ptr<engine::Material>& source) {
    if (source->Shader().Stencil == engine::StencilRole::None) return source;
    auto copy = std::make_shared<engine::Material>(*source);
    // A source id of 12 gives 5012. It is counted from the source's material, which stays
    // unchanged, so repeated passes do not add up.
    copy->SetInt(engine::kStencilIdProperty, source->GetInt(engine::kStencilIdProperty) + kCopyStencilOffset);
    return copy;
}

}  // namespace

Routine WaitDuplicate(Ref<BaseItemView> source, Ref<BaseItemView> copy) {
    float elapsed = 0.0f;
    // Both items are tested again after each wait, as either may be gone by then. At 60 frames a
    // second this makes about 15 passes.
    while (elapsed < kMaterialCopySeconds && source && copy) {
        elapsed += Time::Delta();
        CopySpriteRendererMaterials(source->Object(), copy->Object());
        co_await engine::NextFrame();
    }
}

void CopySpriteRendererMaterials(Ref<SceneObject> source, Ref<SceneObject> copy) {
    if (!source || !copy) return;
    std::unordered_map<std::string, Ref<SpriteRenderer>> copiesByPath;
    for (const auto& renderer : copy->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        // Pairs are one to one only where siblings have different names; on a shared path the last
        // sprite found gets the material.
        copiesByPath[GetGameObjectPath(renderer->Object(), *copy)] = renderer;
    }
    for (const auto& renderer : source->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        if (!renderer->Material) continue;
        const auto twin = copiesByPath.find(GetGameObjectPath(renderer->Object(), *source));
        if (twin != copiesByPath.end()) twin->second->Material = MaterialForCopy(renderer->Material);
    }
}

std::string GetGameObjectPath(const SceneObject& object, const SceneObject& root) {
    // The empty path pairs the sprites on the roots themselves, whatever the two items are called.
    if (&object == &root) return {};
    const SceneObject* parent = object.Parent();
    return parent && parent != &root ? GetGameObjectPath(*parent, root) + "/" + object.Name : object.Name;
}

void MakeSyringesEmpty(Ref<SceneObject> copy) {
    if (!copy) return;
    if (const auto animator = copy->Get<engine::Animator>()) animator->SetBool("IsEmpty", true);
    if (const auto syringe = copy->Get<DublicateSyringe>()) syringe->IsClone = true;
    for (const Ref<SceneObject>& part : copy->Subtree()) {
        if (part->Name != "Liquid") continue;
        // Only the height shrinks; the width stays as it is.
        part->SetLocalScale({part->LocalScale().x, kEmptyLiquidScale});
        if (const auto renderer = part->Get<SpriteRenderer>()) renderer->Color.a = 0.0f;
    }
}
