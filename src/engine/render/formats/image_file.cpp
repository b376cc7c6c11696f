/*
 * DecodeImage picks a decoder by the leading bytes: PNG and JPEG go through SDL_image under a
 * lock, and the rest is handed to the SVG functions, whose errors then also cover unknown data.
 */
#include "engine/render/formats/image_file.h"

#include <mutex>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/render/formats/surface.h"
#include "engine/render/formats/svg.h"

namespace engine {
namespace {

constexpr int kMaxSide = 4096;
constexpr float kDrawingLongSide = 1600.0f;

Bitmap Rasterize(std::string_view source, std::string_view name) {
    const Vec2 size = SvgSize(source, name);
    // Scales the longer side to about 1600 pixels: 800 by 400 becomes 1600 by 800. SvgSize admits
    // no side below 1, so the divisor is not zero, and rounding up keeps a thin side at one pixel
    // or more.
    const Vec2 pixels = glm::ceil(size * (kDrawingLongSide / std::max(size.x, size.y)));
    return RasterizeSvg(source, name, RoundToInt(pixels.x), RoundToInt(pixels.y));
}

}  // namespace

Bitmap DecodeImage(std::string_view bytes, std::string_view name) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !bytes.starts_with("\xff\xd8")) return Rasterize(bytes, name);

    // The library sets up its decoders on first use, without a lock of its own.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (!surface) throw AssetError(fmt::format("{}: {}", name, IMG_GetError()));
    if (std::max(surface->w, surface->h) > kMaxSide) throw AssetError(fmt::format("{}: it is too large", name));
    return ToBitmap(*surface);
}

}  // namespace engine
