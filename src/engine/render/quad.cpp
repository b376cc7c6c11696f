/*
 * Builds quads by taking the four corners of an area through a transform, and gathers those that
 * reach the current view.
 */
#include "engine/render/quad.h"

#include "engine/render/sprite.h"

namespace engine {

Quad Quad::From(const Affine& transform, const Rect& area, Color color, const engine::Texture* texture,
                const Rect& uv) {
    const Rgba tint = Rgba::From(color).Premultiplied();
    return {.Corners = {transform.Point(area.Min), transform.Point({area.Max.x, area.Min.y}), transform.Point(area.Max),
                        transform.Point({area.Min.x, area.Max.y})},
            .Uv = uv,
            .Texture = texture,
            .LeftColor = tint,
            .RightColor = tint};
}

Quad Quad::From(const Affine& transform, const Sprite& sprite, Color color) {
    return From(transform, sprite.Bounds(), color, sprite.Texture.get(), sprite.Uv());
}

Quad Quad::Solid(const Affine& transform, const Rect& area, Color color) {
    return From(transform, area, color, nullptr, Quad().Uv);
}

Rect Quad::Bounds() const {
    // Starting from a corner keeps the origin out of the bounds unless the quad reaches it.
    Rect bounds{Corners[0], Corners[0]};
    for (const Vec2& corner : Corners) bounds = bounds.Union({corner, corner});
    return bounds;
}

void QuadList::Reset(const Rect& view) {
    _view = view;
    _quads.clear();
}

void QuadList::Add(const Quad& quad) {
    // The test uses upright bounds, so a rotated quad that just misses the view may still be kept.
    if (quad.Bounds().Overlaps(_view)) _quads.push_back(quad);
}

}  // namespace engine
