/*
 * Turns a sprite into one quad, or in tiled mode into a grid of which only the cells near the view
 * are made. Bounds and drawing share SpriteToWorld, so both follow the flips.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/quad.h"

namespace engine {
namespace {

// A sprite scaled down to specks would otherwise stall the frame.
constexpr float kMaxTiles = 65536.0f;

}  // namespace

void SpriteRenderer::CopyLookFrom(const SpriteRenderer& source) {
    Sprite = source.Sprite;
    Color = source.Color;
    FlipX = source.FlipX;
    FlipY = source.FlipY;
    DrawMode = source.DrawMode;
    Size = source.Size;
}

// LocalBounds reads the sprite, so it must not be called without one.
Rect SpriteRenderer::Bounds() const { return SpriteToWorld().Bounds(Sprite ? LocalBounds() : Rect{}); }

void SpriteRenderer::AddQuads(QuadList& quads, const Rect& view) const {
    if (!Sprite) return;
    if (DrawMode == SpriteDrawMode::Tiled) {
        AddTiles(quads, view);
    } else {
        quads.Add(Quad::From(SpriteToWorld(), *Sprite, Color));
    }
}

Affine SpriteRenderer::SpriteToWorld() const {
    Affine transform = Object().LocalToWorld();
    // The flip is about the object's origin, so a sprite with its pivot off centre swings to the
    // other side.
    if (FlipX) transform.X = -transform.X;
    if (FlipY) transform.Y = -transform.Y;
    return transform;
}

Rect SpriteRenderer::LocalBounds() const {
    if (DrawMode == SpriteDrawMode::Simple) return Sprite->Bounds();
    return {-Sprite->Pivot * Size, (1.0f - Sprite->Pivot) * Size};
}

void SpriteRenderer::AddTiles(QuadList& quads, const Rect& view) const {
    const Affine transform = SpriteToWorld();
    const Rect area = LocalBounds();
    const Rect seen = transform.Inverse().Bounds(view);
    if (!seen.Overlaps(area)) return;

    const Vec2 tile = Sprite->Size();
    // Counted in tiles from the area's corner: with tiles 1 wide, an area from -5 to 5 and a view
    // from -1.5 to 2.2, first is floor(3.5) = 3 and count is ceil(7.2) - 3 = 5.
    const Vec2 first = glm::floor((area.ClosestPoint(seen.Min) - area.Min) / tile);
    const Vec2 count = glm::ceil((area.ClosestPoint(seen.Max) - area.Min) / tile) - first;
    // A tile of zero size makes the count infinite or NaN, and nothing is drawn.
    if (!IsFinite(count) || count.x * count.y > kMaxTiles) return;

    const Rect uv = Sprite->Uv();
    for (int row = 0; row < RoundToInt(count.y); ++row) {
        for (int column = 0; column < RoundToInt(count.x); ++column) {
            // Neighbours work out their shared edge by the same sum, which leaves no seam.
            const Vec2 index = first + Vec2(column, row);
            const Rect cell{area.Min + index * tile, glm::min(area.Min + (index + 1.0f) * tile, area.Max)};
            // A cell cut short by the area's edge shows the same share of the region, not a
            // squeezed tile.
            const Rect cellUv{uv.Min, uv.Min + uv.Size() * cell.Size() / tile};
            quads.Add(Quad::From(transform, cell, Color, Sprite->Texture.get(), cellUv));
        }
    }
}

}  // namespace engine
