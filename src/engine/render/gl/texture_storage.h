#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/math.h"

namespace engine::gl {

class Image;

// The part of an image that holds a texture.
struct Placement {
    std::shared_ptr<gl::Image> Image;
    Rect Uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

// What the TextureStore knows about one texture.
struct TextureStorage {
    static constexpr int kLevelCount = 6;

    // A vector texture has one for each fineness; the other kinds use the first.
    std::array<Placement, kLevelCount> Levels;
    // Of a render texture: the part that is not clear, in texture coordinates.
    std::optional<Rect> Content;
    // Of a pixel texture: the rows that changed since they were sent.
    int StaleBottom = std::numeric_limits<int>::max();
    int StaleTop = 0;
    bool IsInStore = false;
    // Of a pixel texture: how many times it has changed.
    int Revision = 0;
    // Of a pixel texture: whether each area asked about so far is wholly opaque, keyed by its packed texel bounds.
    std::unordered_map<std::uint64_t, bool> OpaqueAreas;

    bool IsStale() const { return StaleBottom < StaleTop; }
    void MarkStale(int bottom, int top) {
        StaleBottom = std::min(StaleBottom, bottom);
        StaleTop = std::max(StaleTop, top);
        OpaqueAreas.clear();
        ++Revision;
    }
    void MarkFresh() {
        StaleBottom = std::numeric_limits<int>::max();
        StaleTop = 0;
    }
};

}  // namespace engine::gl
