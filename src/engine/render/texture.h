#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

namespace gl {
struct TextureStorage;
}

enum class TextureFilter { Point, Bilinear };

// Something to draw with, held by shared pointer. It is plain memory until it is first drawn, so it needs no graphics
// context. Texture coordinates run from (0, 0) at the bottom left to (1, 1), and are clamped.
class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    std::string Name;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return Vec2(_width, _height); }
    TextureFilter Filter() const { return _filter; }

    // The renderer's side of it.
    mutable std::shared_ptr<gl::TextureStorage> Storage;

protected:
    Texture(int width, int height, TextureFilter filter) : _width(width), _height(height), _filter(filter) {}

private:
    int _width;
    int _height;
    TextureFilter _filter;
};

// A texture made from pixels. Point-filtered ones share an atlas, so use that filter only for lasting art.
class PixelTexture : public Texture {
public:
    explicit PixelTexture(Bitmap pixels, TextureFilter filter = TextureFilter::Bilinear);

    const Bitmap& Pixels() const { return _pixels; }
    // Copies `patch` in with its bottom left corner at (x, y). What sticks out is left out.
    void Update(int x, int y, const Bitmap& patch);

private:
    Bitmap _pixels;
};

// An SVG drawing, turned into pixels as finely as the size at which it is shown asks for. Its size is in SVG units.
class VectorTexture : public Texture {
public:
    // Throws an AssetError that names it when the source has no size.
    VectorTexture(const std::string& name, const std::string& source);

    Bitmap Rasterize(float scale) const;

private:
    VectorTexture(const std::string& name, std::string source, Vec2 size);

    std::string _source;
};

enum class RenderTextureFormat { Rgba8, Rgba16Float };

// What a camera or a Blit draws into; clear until then. It is released with its last shared pointer.
class RenderTexture : public Texture {
public:
    // Width and height are at least 1.
    RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::Rgba8,
                  TextureFilter filter = TextureFilter::Bilinear);

    RenderTextureFormat Format() const { return _format; }

private:
    RenderTextureFormat _format;
};

}  // namespace engine
