#pragma once

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace engine::gl {

// A GL texture, with a framebuffer and a stencil buffer from the first time that it is drawn into.
class Image {
public:
    Image(int width, int height, TextureFilter filter, RenderTextureFormat format = RenderTextureFormat::Rgba8);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    GLuint Name() const { return _name; }
    Vec2 Size() const { return Vec2(_width, _height); }

    // Sends rows of a bitmap, premultiplied, to where they belong when its bottom left corner is at (x, y).
    void Upload(int x, int y, const Bitmap& bitmap, int bottomRow, int topRow);
    void BindAsTarget();

private:
    void Allocate(RenderTextureFormat format);

    int _width;
    int _height;
    GLuint _name = 0;
    GLuint _framebuffer = 0;
    GLuint _stencil = 0;
};

}  // namespace engine::gl
