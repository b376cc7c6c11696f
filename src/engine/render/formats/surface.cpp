/*
 * Copies pixels row by row between bitmaps, whose row 0 is at the bottom, and SDL surfaces, whose
 * row 0 is at the top. Both directions use RowFromBottom for the flip, and SavePng builds on
 * ToSurface.
 */
#include "engine/render/formats/surface.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/render/renderer.h"

namespace engine {
namespace {

// Takes ownership of a new surface, or throws SDL's error on null.
Surface Checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return Surface(surface);
}

// With a height of 4, y = 0 gives the row after 3 others. The pitch counts bytes and may include
// padding, hence the byte pointer. Pixels must be RGBA32.
Rgba* RowFromBottom(const SDL_Surface& surface, int y) {
    const std::ptrdiff_t rowsAbove = surface.h - 1 - y;
    return reinterpret_cast<Rgba*>(static_cast<std::byte*>(surface.pixels) + rowsAbove * surface.pitch);
}

}  // namespace

Surface ToSurface(const Bitmap& bitmap) {
    Surface surface =
        Checked(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width, bitmap.Height, 0, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < bitmap.Height; ++y) {
        std::copy_n(bitmap.Pixels.begin() + std::ptrdiff_t{y} * bitmap.Width, bitmap.Width, RowFromBottom(*surface, y));
    }
    return surface;
}

Bitmap ToBitmap(SDL_Surface& surface) {
    // RowFromBottom reads pixels as Rgba, so other formats, such as palettes, must be converted
    // first.
    const Surface bytes = Checked(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(bytes->w, bytes->h);
    for (int y = 0; y < bitmap.Height; ++y) std::copy_n(RowFromBottom(*bytes, y), bitmap.Width, &bitmap.At(0, y));
    return bitmap;
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    if (IMG_SavePNG(ToSurface(picture).get(), file.c_str()) == 0) return;
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), IMG_GetError()));
}

}  // namespace engine
