/*
 * SvgSize finds the root tag by plain text search and reads its width and height, while
 * RasterizeSvg has SDL_image draw the whole source at a size the caller picks.
 */
#include "engine/render/formats/svg.h"

#include <charconv>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/render/formats/surface.h"

namespace engine {
namespace {

constexpr float kMaxSide = 2048.0f;

// 0 when it is missing, or is no sensible length.
float LengthAttribute(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=", name);
    for (auto at = tag.find(opening); at != std::string_view::npos; at = tag.find(opening, at + 1)) {
        // Skips the opening quote as well.
        const std::size_t digits = at + opening.size() + 1;
        // Passes over longer names such as "stroke-width=". The tag starts with "<svg", so a match
        // has a character before it.
        if (tag[at - 1] == '-' || digits >= tag.size()) continue;
        float length = 0.0f;
        std::from_chars(tag.data() + digits, tag.data() + tag.size(), length);
        // Parsing stops at a unit, so "120px" gives 120. Text without a number leaves 0, which
        // fails the range check, as does NaN.
        return length >= 1.0f && length <= kMaxSide ? length : 0.0f;
    }
    return 0.0f;
}

}  // namespace

Vec2 SvgSize(std::string_view source, std::string_view name) {
    const std::size_t start = source.find("<svg");
    if (start == std::string_view::npos || !Contains(source, "</svg>")) {
        throw AssetError(fmt::format("{}: it is not a whole SVG drawing", name));
    }
    // Stopping at the first '>' keeps the sizes of child elements out of the search.
    const std::string_view tag = source.substr(start, source.find('>', start) - start);
    const Vec2 size{LengthAttribute(tag, "width"), LengthAttribute(tag, "height")};
    if (size.x == 0.0f || size.y == 0.0f) throw AssetError(fmt::format("{}: it has no usable width and height", name));
    return size;
}

Bitmap RasterizeSvg(std::string_view source, std::string_view name, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(source.data(), static_cast<int>(source.size())), SDL_RWclose);
    // A failed stream becomes a null surface, so both failures end in the throw below.
    const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr);
    if (!surface) throw AssetError(fmt::format("{}: {}", name, IMG_GetError()));
    return ToBitmap(*surface);
}

}  // namespace engine
