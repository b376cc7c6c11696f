/*
 * Maps canvas units to screen pixels and enlists the canvas with the CanvasSystem while it is
 * enabled.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/pointer_system.h"

namespace engine::ui {

Vec2 Canvas::ScreenSizeInUnits() const { return Screen::Size() / Scale(); }

float Canvas::Scale() const {
    const Vec2 screen = Screen::Size();
    const float scale = screen.y / ReferenceHeight;
    // On a 1080 by 1920 screen with ReferenceHeight 900 and SmallestWidth 540, the height gives
    // 2.13 and the width 2, so 2 wins and the screen is 960 units high.
    return SmallestWidth > 0.0f ? std::min(scale, screen.x / SmallestWidth) : scale;
}

Affine Canvas::LocalToScreen() const {
    if (Mode != CanvasMode::World) {
        return Affine::From(Screen::Size() * Box().Pivot(), 0.0f, Vec2(Scale()));
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Object().LocalToWorld();
    const Vec2 half = Screen::Size() * 0.5f;
    // Read from right to left: object to world, world to clip space, then clip's -1 to 1 to
    // pixels.
    return Affine::From(half, 0.0f, half) * camera->ClipToWorld(camera->Aspect()).Inverse() * Object().LocalToWorld();
}

void Canvas::OnEnable() {
    Box();
    State<CanvasSystem>().Add(*this);
    State<PointerSystem>();
}

void Canvas::OnDisable() { State<CanvasSystem>().Remove(*this); }

}  // namespace engine::ui
