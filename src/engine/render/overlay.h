#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Material;
class Texture;

// A coloured, textured parallelogram on the screen.
struct OverlayQuad {
    // `Transform` takes `Area` to pixels; left alone, the area is in pixels itself.
    Rect Area;
    Affine Transform{};
    engine::Color Color{};
    // None: plain colour. Any kind in texture.h will do, and a sprite gives its `Texture.get()` and `Uv()`.
    const engine::Texture* Texture = nullptr;
    Rect Uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    // None: the plain sprite shader.
    const engine::Material* Material = nullptr;
};

// Draws over what the cameras drew, in pixels from the bottom left, each quad over those before it. Handed to
// System::DrawOverlay. Textures and materials must last until that call returns.
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;

    virtual void Draw(const OverlayQuad& quad) = 0;
    // The quads that follow show only inside the rectangle. Each system starts without one.
    virtual void SetClip(std::optional<Rect> pixels) = 0;
};

}  // namespace engine
