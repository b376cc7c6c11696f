#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// Both throw an AssetError that starts with `name`.
namespace engine {

// The width and height that the root element gives, without the cost of reading the drawing.
Vec2 SvgSize(std::string_view source, std::string_view name);
// Keeps the drawing's proportions, so a side may come out shorter than asked.
Bitmap RasterizeSvg(std::string_view source, std::string_view name, int width, int height);

}  // namespace engine
