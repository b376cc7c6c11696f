#pragma once

#include "game/shell/window.h"

namespace engine {
class SpriteRenderer;
}

// Makes the masks that keep blood on the surface it fell on.
class BackgroundWindow : public AbstractWindowUi {
public:
    static constexpr const char* kMaskName = "Mask";

    // A copy of the sprite on a new child, drawn just above it. The caller gives it its stencil.
    static Ref<engine::SpriteRenderer> CreateMask(Ref<engine::SpriteRenderer> source);
    // The first sprite renderer at or below the object whose object has "Mask" in its name.
    static Ref<engine::SpriteRenderer> FindMask(const SceneObject& object, Inactive inactive);
};
