#pragma once

#include <optional>

#include "game/shell/scene_singleton.h"

namespace engine {
class SpriteRenderer;
}

// Makes the two kinds of stencil material: that of a surface, which claims its pixels for an id, and that of a mark,
// which shows only on pixels of its id. Each renderer gets a material of its own.
class SpriteMaskController : public SceneSingleton<SpriteMaskController> {
public:
    // The last id given to a body part. All other surfaces have negative ones.
    int StencilID = 0;

    // Empty in a scene without masks.
    static Ref<SpriteMaskController> Instance() { return RecordedInstance(); }

    int IncreaseStencilID() { return ++StencilID; }

    static void ApplySpriteMask(engine::SpriteRenderer& renderer, int stencilID);
    // The same for a copy made by `BackgroundWindow::CreateMask`, which lies over its source: the source shows the
    // pixels, and the copy only claims them. Drawn twice, a see-through sprite would look more solid than it is.
    static void ApplySpriteMaskToCopy(engine::SpriteRenderer& copy, int stencilID);
    static void ApplyToBlood(engine::SpriteRenderer& renderer, int stencilID);
    // After the renderer's sorting order has changed.
    static void UpdateOrderInLayer(engine::SpriteRenderer& renderer);
    // Nothing for a renderer that is gone, or is neither a surface nor a mark.
    static std::optional<int> StencilIdOf(Ref<engine::SpriteRenderer> renderer);
};
