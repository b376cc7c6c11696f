/*
 * Converts colours between float channels and bytes, rounding to the nearest step and clamping
 * what lies outside 0 to 1.
 */
#include "engine/render/bitmap.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kFull = 255;

// Written so that NaN gives 0.
std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    return channel >= 1.0f ? kFull : static_cast<std::uint8_t>(std::lround(channel * kFull));
}

}  // namespace

Rgba Rgba::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Rgba::ToColor() const {
    const auto channel = [](std::uint8_t byte) { return static_cast<float>(byte) / kFull; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

Rgba Rgba::Premultiplied() const {
    // Adding 127 before the division rounds to nearest: 100 at alpha 130 gives 13127 / 255 = 51,
    // not 50.
    const auto scaled = [this](int byte) { return static_cast<std::uint8_t>((byte * a + kFull / 2) / kFull); };
    return {scaled(r), scaled(g), scaled(b), a};
}

}  // namespace engine
