#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/quad.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace engine::gl {

// How quads read and write the stencil buffer. The default leaves it out.
struct Stencil {
    GLenum Test = GL_ALWAYS;
    GLint Value = 0;
    GLenum OnPass = GL_KEEP;
    bool WritesColor = true;

    bool operator==(const Stencil&) const = default;
};

// Everything that a quad is drawn with, but for its texture.
struct Brush {
    const engine::Shader* Shader = &Shaders::kSprite;
    const engine::Material* Material = nullptr;
    int Pass = 0;
    gl::Stencil Stencil{};
    // In pixels.
    std::optional<Rect> Clip{};
    // Off for quads that cover what is beneath them, which then need not be read.
    bool Blends = true;

    static Brush Of(const engine::Material* material);
    bool operator==(const Brush&) const = default;
};

// Gathers quads for as long as they share a brush and an image, and draws each such run with one call.
class Batcher {
public:
    Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;
    ~Batcher();

    DrawStats Stats;

    TextureStore& Textures() { return _textures; }

    // None: the screen.
    void SetTarget(const RenderTexture* target);
    // Takes the quads that follow to clip space.
    void SetView(const Affine& toClip);
    void ClearColor(Color color);
    void ClearStencil();
    void Draw(const Quad& quad, Brush brush);
    void Flush();
    // Whether the quad, drawn with the default brush in the view and onto the target that are set, gives back its own
    // colour whatever lies beneath.
    bool Hides(const Quad& quad);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Rgba color;
    };

    void DrawPlaced(const Quad& quad, const Placement& placement, const Brush& brush);
    float MagnificationOf(const Quad& quad) const;
    bool Covers(const Quad& quad, const PixelTexture& texture);
    void ApplyBrush() const;

    std::map<std::string_view, Program> _programs;
    TextureStore _textures;
    PixelTexture _white;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;

    Vec2 _targetSize{};
    Affine _toClip;
    Brush _brush;
    std::shared_ptr<Image> _image;
    std::vector<Vertex> _vertices;
};

}  // namespace engine::gl
