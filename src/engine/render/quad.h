#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Sprite;
class Texture;

// The one shape that everything is drawn with.
struct Quad {
    // Where the bottom left, bottom right, top right and top left of `Uv` go.
    std::array<Vec2, 4> Corners;
    Rect Uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    // None: plain colour.
    const engine::Texture* Texture = nullptr;
    // Premultiplied.
    Rgba LeftColor;
    Rgba RightColor;

    static Quad From(const Affine& transform, const Rect& area, Color color, const engine::Texture* texture,
                     const Rect& uv);
    static Quad From(const Affine& transform, const Sprite& sprite, Color color);
    static Quad Solid(const Affine& transform, const Rect& area, Color color);

    Rect Bounds() const;
};

// What drawables add themselves to. It leaves out what cannot be seen.
class QuadList {
public:
    void Reset(const Rect& view);
    void Add(const Quad& quad);

    const std::vector<Quad>& Quads() const { return _quads; }

private:
    Rect _view;
    std::vector<Quad> _quads;
};

}  // namespace engine
