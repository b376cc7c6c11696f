/*
 * Creates a texture of fixed size, fills rows of it from bitmaps and makes it a render target on
 * demand. The framebuffer and stencil buffer are built in the first BindAsTarget and reused from
 * then on. Allocate may run a second time there, to fall back to 8-bit colour.
 */
#include "engine/render/gl/image.h"

namespace engine::gl {

Image::Image(int width, int height, TextureFilter filter, RenderTextureFormat format) : _width(width), _height(height) {
    glGenTextures(1, &_name);
    Allocate(format);
    const GLint sampling = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // GL's default minifying filter needs mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Image::~Image() {
    // GL ignores the name 0, so images that were never drawn into need no check.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_stencil);
    glDeleteTextures(1, &_name);
}

// `topRow` is exclusive: with y at 10, rows 2 to 5 send three rows, starting at row 12 of the
// image.
void Image::Upload(int x, int y, const Bitmap& bitmap, int bottomRow, int topRow) {
    const std::ptrdiff_t width = bitmap.Width;
    std::vector<Rgba> rows(bitmap.Pixels.begin() + bottomRow * width, bitmap.Pixels.begin() + topRow * width);
    for (Rgba& pixel : rows) pixel = pixel.Premultiplied();
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + bottomRow, bitmap.Width, topRow - bottomRow, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.data());
}

void Image::BindAsTarget() {
    if (_framebuffer != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        return;
    }
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _width, _height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    // Drawing into floats is optional in ES 3.0.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Allocate(RenderTextureFormat::Rgba8);
}

// Leaves the contents undefined and the texture bound, which the constructor relies on when it
// sets the sampling.
void Image::Allocate(RenderTextureFormat format) {
    const bool isFloat = format == RenderTextureFormat::Rgba16Float;
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexImage2D(GL_TEXTURE_2D, 0, isFloat ? GL_RGBA16F : GL_RGBA8, _width, _height, 0, GL_RGBA,
                 isFloat ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace engine::gl
