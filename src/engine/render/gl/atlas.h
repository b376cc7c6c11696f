#pragma once

#include <vector>

#include "engine/render/gl/texture_storage.h"
#include "engine/render/texture.h"

namespace engine::gl {

// Packs bitmaps onto shared pages, on shelves, so that quads with different textures go into one draw call. Room is
// never given back; a full page goes when the last texture on it does.
class Atlas {
public:
    explicit Atlas(TextureFilter filter) : _filter(filter) {}

    // A bitmap too large to share a page gets an image of its own.
    Placement Add(const Bitmap& bitmap);
    // The one that takes what is added next; none before the first.
    const std::shared_ptr<Image>& Page() const { return _page; }

private:
    struct Shelf {
        int bottom;
        int height;
        int used;
    };

    Shelf& ShelfFor(int width, int height);

    TextureFilter _filter;
    std::shared_ptr<Image> _page;
    std::vector<Shelf> _shelves;
};

// Puts a bitmap on an image of just its size.
Placement PlaceAlone(const Bitmap& bitmap, TextureFilter filter);

}  // namespace engine::gl
