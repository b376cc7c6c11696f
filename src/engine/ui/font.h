#pragma once

#include <string>

#include "engine/render/bitmap.h"

// The game's one typeface. Sizes are pixels to the em, and lines are UTF-8. Throws when the font cannot be read.
namespace engine::ui::Font {

int LineWidth(const std::string& line, int size);
// Adds the line to the alpha of `picture`, starting at `left`, with its baseline on top of row `baseline - 1`.
void DrawLine(Bitmap& picture, const std::string& line, int size, int left, int baseline);

}  // namespace engine::ui::Font
