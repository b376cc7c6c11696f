#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

// An orthographic view from its object's position and angle. Every enabled camera draws in each frame, those with a
// target texture first. It sees all depths.
class Camera : public Component {
public:
    // The oldest active camera with IsMain; empty when there is none.
    static Ref<Camera> Main();

    // Clear it on every camera that serves an effect.
    bool IsMain = true;
    // Half the height of the view, in world units.
    float OrthographicSize = 5.0f;
    Color Background = kBlack;
    LayerMask CullingMask = LayerMask::All();
    // None: the screen.
    std::shared_ptr<RenderTexture> TargetTexture;
    // While it is off, the camera feeds no screen effect: Render only clears its texture.
    bool PostProcessing = true;

    // Of the target texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;
    // The box around what it sees.
    Rect WorldBounds() const;

    // Screen points are pixels from the bottom left; the viewport runs from (0, 0) there to (1, 1).
    Vec2 ScreenToWorld(Vec2 screenPoint) const { return ViewportToWorld(screenPoint / PixelSize()); }
    Vec2 WorldToScreen(Vec2 worldPoint) const { return WorldToViewport(worldPoint) * PixelSize(); }
    Vec2 ViewportToWorld(Vec2 viewportPoint) const;
    Vec2 WorldToViewport(Vec2 worldPoint) const;
    // From (-1, -1) to (1, 1), for a picture of that aspect.
    Affine ClipToWorld(float aspect) const;

    // Draws into a texture once, enabled or not, if this frame is drawn. See post_effects.h.
    void Render(std::shared_ptr<RenderTexture> target);
};

}  // namespace engine
