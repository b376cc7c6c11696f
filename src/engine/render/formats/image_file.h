#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

// A picture from outside the game: PNG, JPEG or SVG, told apart by content. Safe on any thread. Throws an AssetError
// that starts with `name`.
Bitmap DecodeImage(std::string_view bytes, std::string_view name);

}  // namespace engine
