/*
 * Makes mask sprites and finds them again by name alone, so the child's name must keep containing
 * kMaskName.
 */
#include "game/entities/room/background_window.h"

#include "engine/core/text.h"
#include "engine/render/sprite_renderer.h"

Ref<engine::SpriteRenderer> BackgroundWindow::CreateMask(Ref<engine::SpriteRenderer> source) {
    auto& mask = source->Object().AddChild(kMaskName).Add<engine::SpriteRenderer>();
    mask.CopyLookFrom(*source);
    mask.SortingLayer = source->SortingLayer;
    // Within the same layer, a source at order 5 gets its mask at order 6.
    mask.SortingOrder = source->SortingOrder + 1;
    return mask;
}

Ref<engine::SpriteRenderer> BackgroundWindow::FindMask(const SceneObject& object, Inactive inactive) {
    for (const auto& renderer : object.GetAllInChildren<engine::SpriteRenderer>(inactive)) {
        if (engine::Contains(renderer->Name(), kMaskName)) return renderer;
    }
    return {};
}
