#pragma once

#include <memory>

#include <SDL_surface.h>

#include "engine/render/bitmap.h"

// Between our bitmaps and SDL's surfaces, whose rows run from the top.
namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface ToSurface(const Bitmap& bitmap);
Bitmap ToBitmap(SDL_Surface& surface);

}  // namespace engine
