/*
 * Atlas::Add gives large bitmaps an image of their own and places the others, framed by a copied
 * border, side by side on shelves of a shared page. ShelfFor picks or opens the shelf, and starts
 * a new page when the current one is full.
 */
#include "engine/render/gl/atlas.h"

#include "engine/render/gl/image.h"

namespace engine::gl {
namespace {

constexpr int kPageSide = 2048;
constexpr int kMaxSharedArea = 300 * 300;
constexpr int kBorder = 1;

// Repeats the outermost pixels, so that sampling at an edge never picks up a neighbour on the page.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap framed(bitmap.Width + 2 * kBorder, bitmap.Height + 2 * kBorder);
    for (int y = 0; y < framed.Height; ++y) {
        for (int x = 0; x < framed.Width; ++x) {
            framed.At(x, y) =
                bitmap.At(Clamp(x - kBorder, 0, bitmap.Width - 1), Clamp(y - kBorder, 0, bitmap.Height - 1));
        }
    }
    return framed;
}

}  // namespace

Placement Atlas::Add(const Bitmap& bitmap) {
    // The area alone would let through a strip of 2000 by 10. With both limits, a framed bitmap is
    // at most 1026 long and fits an empty page.
    const bool isTooLong = std::max(bitmap.Width, bitmap.Height) > kPageSide / 2;
    if (isTooLong || std::ssize(bitmap.Pixels) > kMaxSharedArea) return PlaceAlone(bitmap, _filter);

    const Bitmap framed = WithBorder(bitmap);
    Shelf& shelf = ShelfFor(framed.Width, framed.Height);
    _page->Upload(shelf.used, shelf.bottom, framed, 0, framed.Height);
    // The placement leaves out the border: a 30 by 20 bitmap first on a page covers pixels 1 to 31
    // across and 1 to 21 up, and the next starts at 32.
    const Vec2 corner(shelf.used + kBorder, shelf.bottom + kBorder);
    shelf.used += framed.Width;
    return {_page, {corner / _page->Size(), (corner + Vec2(bitmap.Width, bitmap.Height)) / _page->Size()}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        // A shelf of height 40 takes heights 21 to 40, so low bitmaps don't waste tall shelves.
        const bool isSnug = height <= shelf.height && height * 2 > shelf.height;
        if (isSnug && shelf.used + width <= kPageSide) return shelf;
    }
    int bottom = _shelves.empty() ? 0 : _shelves.back().bottom + _shelves.back().height;
    if (!_page || bottom + height > kPageSide) {
        _page = std::make_shared<Image>(kPageSide, kPageSide, _filter);
        // The shelves describe the old page, so they go with it.
        _shelves.clear();
        bottom = 0;
    }
    // The reference holds only until another shelf is added.
    return _shelves.emplace_back(Shelf{bottom, height, 0});
}

Placement PlaceAlone(const Bitmap& bitmap, TextureFilter filter) {
    auto image = std::make_shared<Image>(bitmap.Width, bitmap.Height, filter);
    image->Upload(0, 0, bitmap, 0, bitmap.Height);
    return {std::move(image)};
}

}  // namespace engine::gl
