#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// A colour in four bytes, in the order in which they lie in memory.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Channels are clamped.
    static Rgba From(Color color);
    Color ToColor() const;
    Rgba Premultiplied() const;
    bool operator==(const Rgba&) const = default;
};

// Pixels in memory, with straight alpha. Row 0 is the bottom one, as y is up everywhere.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Rgba> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {})
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

    Rgba& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    Rgba At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

}  // namespace engine
