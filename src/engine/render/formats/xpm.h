#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

// Reads XPM 3 whose colours are "None" or "#RRGGBB". Anything else throws an AssetError that starts with `name`.
// SDL_image has a reader too, but it crashes on the slips that editing by hand makes.
Bitmap ParseXpm(std::string_view source, std::string_view name);

}  // namespace engine
