/*
 * Each texture hands its size to the base class once and keeps what its pixels are made from: a
 * bitmap, an SVG source or just a format.
 */
#include "engine/render/texture.h"

#include "engine/render/formats/svg.h"
#include "engine/render/gl/texture_storage.h"

namespace engine {

// The base is built first, so it reads the size before the pixels are moved away. A bitmap without
// pixels becomes a new one of at least 1 by 1.
PixelTexture::PixelTexture(Bitmap pixels, TextureFilter filter)
    : Texture(std::max(pixels.Width, 1), std::max(pixels.Height, 1), filter),
      _pixels(pixels.Pixels.empty() ? Bitmap(Width(), Height()) : std::move(pixels)) {}

void PixelTexture::Update(int x, int y, const Bitmap& patch) {
    const int bottom = std::max(y, 0);
    const int top = std::min(y + patch.Height, Height());
    for (int row = bottom; row < top; ++row) {
        // A patch 5 wide at x = -2 fills columns 0 to 2 from its own columns 2 to 4.
        for (int column = std::max(x, 0); column < std::min(x + patch.Width, Width()); ++column) {
            _pixels.At(column, row) = patch.At(column - x, row - y);
        }
    }
    if (Storage && bottom < top) Storage->MarkStale(bottom, top);
}

VectorTexture::VectorTexture(const std::string& name, const std::string& source)
    : VectorTexture(name, source, SvgSize(source, name)) {}

VectorTexture::VectorTexture(const std::string& name, std::string source, Vec2 size)
    : Texture(RoundToInt(size.x), RoundToInt(size.y), TextureFilter::Bilinear), _source(std::move(source)) {
    Name = name;
}

Bitmap VectorTexture::Rasterize(float scale) const {
    // Rounded up: 25 units at scale 1.5 give 38 pixels.
    const Vec2 size = glm::ceil(Size() * scale);
    return RasterizeSvg(_source, Name, RoundToInt(size.x), RoundToInt(size.y));
}

RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format, TextureFilter filter)
    : Texture(std::max(width, 1), std::max(height, 1), filter), _format(format) {}

}  // namespace engine
