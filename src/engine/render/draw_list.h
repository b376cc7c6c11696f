#pragma once

#include <span>
#include <vector>

#include "engine/render/quad.h"
#include "engine/render/shader.h"
#include "engine/scene/layers.h"

namespace engine {

class Drawable;
class Material;

// One drawable's share of a picture.
struct DrawItem {
    const engine::Material* Material = nullptr;
    StencilRole Stencil = StencilRole::None;
    int StencilId = 0;
    bool WritesColor = true;
    // That of its outermost sorting group, if any.
    int SortingLayer = 0;
    Rect Bounds;
    std::span<const Quad> Quads;
};

// What one camera sees, from back to front. It keeps its memory from frame to frame.
class DrawList {
public:
    // The result is good until the next call.
    std::span<const DrawItem> Collect(const Rect& view, LayerMask layers);

private:
    struct SortKey {
        int layer;
        int order;
        int queue;
        float nearness;
        int objectId;

        auto operator<=>(const SortKey&) const = default;
    };

    // Ranges of the quads and of the keys: those of its sorting groups from the outermost in, then its own.
    struct Entry {
        const Material* material;
        std::size_t firstQuad;
        std::size_t quadCount;
        std::size_t firstKey;
        std::size_t keyCount;
    };

    void Add(const Drawable& drawable, const Rect& view);
    DrawItem ToItem(const Entry& entry) const;

    QuadList _quads;
    std::vector<SortKey> _keys;
    std::vector<Entry> _entries;
    std::vector<DrawItem> _items;
};

}  // namespace engine
