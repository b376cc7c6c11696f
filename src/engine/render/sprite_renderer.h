#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// Tiled repeats the sprite from the bottom left over the renderer's Size, and cuts off the last row and column.
enum class SpriteDrawMode { Simple, Tiled };

// Shows a sprite at its object's pose.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Ref<engine::Sprite> sprite, int sortingOrder = 0) : Sprite(sprite) {
        SortingOrder = sortingOrder;
    }

    Ref<engine::Sprite> Sprite;
    engine::Color Color;
    // Mirror the picture about its pivot, and nothing else.
    bool FlipX = false;
    bool FlipY = false;
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    // Counts only when tiled.
    Vec2 Size{1.0f, 1.0f};

    // Takes over all of the fields above, but not the sorting or the material.
    void CopyLookFrom(const SpriteRenderer& source);
    // In the world. Without a sprite, the object's position.
    Rect Bounds() const;

    void AddQuads(QuadList& quads, const Rect& view) const override;

private:
    Affine SpriteToWorld() const;
    Rect LocalBounds() const;
    void AddTiles(QuadList& quads, const Rect& view) const;
};

}  // namespace engine
