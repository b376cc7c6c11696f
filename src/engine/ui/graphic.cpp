/*
 * Turns images into overlay quads, with the fade of the context applied to their colour. A plain
 * image is one quad; one with a border is split into up to nine, whose corners keep their size
 * while the middle stretches.
 */
#include "engine/ui/graphic.h"

#include <array>

#include "engine/render/overlay.h"
#include "engine/render/sprite.h"

namespace engine::ui {
namespace {

// The tighter axis decides: a 50 by 50 sprite in a 200 by 100 area has room for 4 and 2 times its
// size, and becomes 100 by 100.
Rect Fitted(const Rect& area, Vec2 size) {
    const Vec2 room = area.Size() / size;
    return Rect::Around(area.Center(), size * std::min(room.x, room.y));
}

// The corners of the three by three cells, along the diagonal.
std::array<Vec2, 4> Cuts(const Rect& rect, const Insets& border, Vec2 scale) {
    return {rect.Min, rect.Min + Vec2(border.Left, border.Bottom) * scale,
            rect.Max - Vec2(border.Right, border.Top) * scale, rect.Max};
}

void PaintSliced(OverlayPainter& painter, OverlayQuad quad, const Insets& border, Vec2 pixelSize) {
    // Borders give way when the box is too small for them.
    const Vec2 squeeze = glm::min(Vec2(1.0f), quad.Area.Size() / glm::max(border.Total(), Vec2(1.0f)));
    const std::array<Vec2, 4> area = Cuts(quad.Area, border, squeeze);
    // Borders are in sprite pixels, so they are scaled by the share of the texture one pixel
    // takes. The squeeze is left out: a squeezed border still shows its whole part of the sprite.
    const std::array<Vec2, 4> uv = Cuts(quad.Uv, border, quad.Uv.Size() / pixelSize);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            quad.Area = {{area[column].x, area[row].y}, {area[column + 1].x, area[row + 1].y}};
            quad.Uv = {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}};
            if (quad.Area.Size().x > 0.0f && quad.Area.Size().y > 0.0f) painter.Draw(quad);
        }
    }
}

}  // namespace

void Image::Paint(const PaintContext& context) const {
    if (Color.a <= 0.0f) return;
    OverlayQuad quad{context.Area, context.ToScreen, context.Faded(Color)};
    quad.Material = Material.get();
    if (Sprite) {
        quad.Texture = Sprite->Texture.get();
        quad.Uv = Sprite->Uv();
        if (PreserveAspect) quad.Area = Fitted(quad.Area, Sprite->PixelSize());
    } else if (PreserveAspect) {
        return;
    }

    if (Sprite && Border.Total() != Vec2()) {
        PaintSliced(context.Painter, quad, Border, Sprite->PixelSize());
    } else {
        context.Painter.Draw(quad);
    }
}

void RawImage::Paint(const PaintContext& context) const {
    if (!Texture) return;
    OverlayQuad quad{context.Area, context.ToScreen, context.Faded(Color), Texture.get()};
    quad.Material = Material.get();
    context.Painter.Draw(quad);
}

}  // namespace engine::ui
