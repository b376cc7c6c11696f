#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/ui/box.h"

namespace engine {
class Material;
class OverlayPainter;
class Sprite;
class Texture;
}  // namespace engine

namespace engine::ui {

// A colour as the overlay draws it under the fade of the canvas groups above it.
inline Color Faded(Color color, float fade) { return color.WithAlpha(color.a * fade); }

// Where and how a Graphic is to be drawn.
struct PaintContext {
    OverlayPainter& Painter;
    Rect Area;
    Affine ToScreen;
    // Pixels for each unit of the canvas, without the scales of the objects in it.
    float CanvasScale = 1.0f;
    float Alpha = 1.0f;

    Color Faded(Color color) const { return ui::Faded(color, Alpha); }
};

// Something drawn in its object's Box; one to an object.
class Graphic : public Element {
public:
    engine::Color Color;
    // Whether a finger inside the Box lands on it, however transparent it is.
    bool BlocksPointers = true;
    std::shared_ptr<engine::Material> Material;

    virtual void Paint(const PaintContext& context) const = 0;
};

// A sprite or an icon, stretched over the Box; without one, plain colour.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Ref<engine::Sprite> sprite) : Sprite(sprite) {}

    Ref<engine::Sprite> Sprite;
    // Nine-slice: this many of the sprite's pixels at each side keep their size, one unit each.
    Insets Border;
    // Fits the sprite inside the Box, centred; without a sprite, shows nothing.
    bool PreserveAspect = false;

    void Paint(const PaintContext& context) const override;
};

// A whole texture, stretched over the Box; without one, nothing.
class RawImage : public Graphic {
public:
    RawImage() { BlocksPointers = false; }

    std::shared_ptr<const engine::Texture> Texture;

    void Paint(const PaintContext& context) const override;
};

}  // namespace engine::ui
