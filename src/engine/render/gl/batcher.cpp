/*
 * Gathers quads into one vertex list and sends each run that shares an image and a brush to GL in
 * a single call. Draw resolves the quad's texture through the TextureStore, then DrawPlaced
 * appends four vertices, flushing first if the image or brush differs or the list is full. A run
 * is drawn with the view, target and brush that stand when Flush runs, so SetTarget, SetView and
 * the clears flush before they change anything. Quads still gathered at the end of a picture reach
 * the target only through another Flush.
 */
#include "engine/render/gl/batcher.h"

#include <cstddef>
#include <span>

#include "engine/render/gl/image.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"

namespace engine::gl {
namespace {

// 8192 quads have 32768 vertices, so the highest index is 32767 and fits in 16 bits. Beyond 16384
// quads the indices would wrap.
constexpr std::size_t kMaxQuads = 8192;
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr GLuint kAllStencilBits = 0xff;
// Keeps point sampling at the very edge of a sheet's frame out of the next frame.
constexpr float kEdgeInsetTexels = 1.0f / 256.0f;
// A quad smaller than this, in pixels, is drawn with its neighbours even when it is opaque: a batch of its own would
// cost more than the blending that it saves.
constexpr float kLeastUnblendedArea = 128.0f * 128.0f;
constexpr std::uint8_t kOpaque = 255;

template <typename T>
void Fill(GLenum buffer, const std::vector<T>& data, GLenum usage) {
    glBufferData(buffer, static_cast<GLsizeiptr>(std::span(data).size_bytes()), data.data(), usage);
}

void SetSwitch(GLenum capability, bool isOn) { (isOn ? glEnable : glDisable)(capability); }

void SetColorWrites(bool isOn) { glColorMask(isOn, isOn, isOn, isOn); }

// The texels that sampling within `uv` can read, one more all round for bilinear filtering: the lowest and one past the
// highest.
std::pair<glm::ivec2, glm::ivec2> TexelsUnder(const Bitmap& pixels, const Rect& uv) {
    // In a bitmap 64 wide, a range from 0.25 to 0.5 covers texels 16 to 32 and gives 15 to 33.
    // Taking the min and max first makes mirrored ranges work too.
    const Vec2 size(pixels.Width, pixels.Height);
    const glm::ivec2 last(pixels.Width, pixels.Height);
    const glm::ivec2 low(glm::floor(glm::min(uv.Min, uv.Max) * size));
    const glm::ivec2 high(glm::ceil(glm::max(uv.Min, uv.Max) * size));
    return {glm::clamp(low - 1, glm::ivec2(0), last), glm::clamp(high + 1, glm::ivec2(0), last)};
}

bool IsOpaque(const Bitmap& pixels, const glm::ivec2& low, const glm::ivec2& high) {
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            if (pixels.At(x, y).a != kOpaque) return false;
        }
    }
    return true;
}

// The part of a parallelogram that shows `content` of its texture.
std::optional<Quad> Cropped(Quad quad, const Rect& content) {
    const Rect whole = quad.Uv;
    // A mirrored or empty range is rare enough to draw uncropped.
    if (whole.Size().x <= 0.0f || whole.Size().y <= 0.0f) return quad;
    // Nothing of the quad shows content, so there is nothing to draw.
    if (!whole.Overlaps(content)) return std::nullopt;
    const Rect kept{whole.ClosestPoint(content.Min), whole.ClosestPoint(content.Max)};
    // Maps the unit square onto the parallelogram, so that a share of the texture range becomes
    // the same share of its edges. With a range of 0 to 1 and content from 0.25 to 0.75 across,
    // the middle half of the width is kept.
    const Affine fromShare{quad.Corners[1] - quad.Corners[0], quad.Corners[3] - quad.Corners[0], quad.Corners[0]};
    const Rect share{(kept.Min - whole.Min) / whole.Size(), (kept.Max - whole.Min) / whole.Size()};
    quad.Corners = Quad::Solid(fromShare, share, kWhite).Corners;
    quad.Uv = kept;
    return quad;
}

}  // namespace

// The brush keeps bare pointers that are read at flush time, so a material has to stay alive and
// unchanged until the run that uses it is drawn.
Brush Brush::Of(const engine::Material* material) { return material ? Brush{&material->Shader(), material} : Brush{}; }

// The white texel lets quads without a texture take the same path as sprites. Being point
// filtered, it goes to the pixel art atlas, where it can share a batch with them.
Batcher::Batcher() : _white(Bitmap(1, 1, Rgba::From(kWhite)), TextureFilter::Point) {
    // Programs are looked up by file with `at`, which throws for a shader that is not in kAll.
    for (const Shader* shader : Shaders::kAll) _programs.try_emplace(shader->File, shader->File);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto describe = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
        glVertexAttribPointer(location, size, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    // The locations have to match the vertex shader's inputs. Normalizing turns colour bytes of 0
    // to 255 into 0 to 1 and does nothing to floats.
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
        // Quad 1 gets 4, 5, 6, 4, 6, 7: two triangles that share the diagonal from its first
        // corner to its third.
        for (const std::uint16_t corner : kQuadIndices) indices.push_back(quad * 4 + corner);
    }
    glGenBuffers(1, &_indexBuffer);
    // The vertex array remembers this binding, so it must be bound by now. Flush binds neither
    // buffer again and relies on what is set here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);

    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha, as Image::Upload and ClearColor make
    // them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Batcher::~Batcher() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Batcher::SetTarget(const RenderTexture* target) {
    Flush();
    if (target) {
        _textures.Place(*target).Image->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Clipping, magnification and the opacity test all measure in pixels of this size, so it has
    // to change along with the framebuffer.
    _targetSize = target ? target->Size() : Screen::Size();
    glViewport(0, 0, RoundToInt(_targetSize.x), RoundToInt(_targetSize.y));
}

void Batcher::SetView(const Affine& toClip) {
    Flush();
    _toClip = toClip;
}

void Batcher::ClearColor(Color color) {
    Flush();
    // A clear obeys the scissor and the colour mask, which the last brush may have left set.
    // ApplyBrush sets both again before the next run.
    glDisable(GL_SCISSOR_TEST);
    SetColorWrites(true);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::ClearStencil() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Batcher::Draw(const Quad& quad, Brush brush) {
    // A quad without colour still counts if it changes the stencil buffer.
    const bool isUnseen = quad.LeftColor.a == 0 && quad.RightColor.a == 0;
    if (isUnseen && brush.Stencil.OnPass == GL_KEEP) return;
    // Materials that the shader reads nothing from need not split a batch.
    if (brush.Material && !_programs.at(brush.Shader->File).HasProperties()) brush.Material = nullptr;

    if (const auto* pixels = quad.Texture ? dynamic_cast<const PixelTexture*>(quad.Texture) : &_white) {
        // Another shader, a material or a stencil test could leave pixels uncovered, so only the
        // plain sprite brush may go without blending.
        const bool isPlain = brush.Shader == &Shaders::kSprite && !brush.Material && brush.Stencil == Stencil{};
        if (isPlain && Covers(quad, *pixels)) brush.Blends = false;
        DrawPlaced(quad, _textures.Place(*pixels), brush);
    } else if (const auto* drawing = dynamic_cast<const VectorTexture*>(quad.Texture)) {
        DrawPlaced(quad, _textures.Place(*drawing, MagnificationOf(quad)), brush);
    } else if (const auto* rendered = dynamic_cast<const RenderTexture*>(quad.Texture)) {
        // No content means that the render texture is wholly clear, and the quad is skipped.
        const std::optional<Rect>& content = _textures.StorageOf(*rendered).Content;
        const std::optional<Quad> cropped = content ? Cropped(quad, *content) : std::nullopt;
        if (cropped) DrawPlaced(*cropped, _textures.Place(*rendered), brush);
    }
}

// False may also mean that the quad is too small to be worth the check, or that its texture is not
// made of pixels.
bool Batcher::Hides(const Quad& quad) {
    const auto* pixels = quad.Texture ? dynamic_cast<const PixelTexture*>(quad.Texture) : &_white;
    return pixels && Covers(quad, *pixels);
}

void Batcher::Flush() {
    // Before the first quad there is no image yet, so this return also guards the use of `_image`
    // below.
    if (_vertices.empty()) return;
    const std::size_t quadCount = _vertices.size() / 4;
    ApplyBrush();
    // Uploads and new images bind textures of their own between flushes, so the binding cannot be
    // assumed.
    glBindTexture(GL_TEXTURE_2D, _image->Name());
    Fill(GL_ARRAY_BUFFER, _vertices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * kQuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    _vertices.clear();
    ++Stats.DrawCalls;
    Stats.Quads += static_cast<int>(quadCount);
}

void Batcher::DrawPlaced(const Quad& quad, const Placement& placement, const Brush& brush) {
    // The old run must be drawn before `_image` and `_brush` are replaced. Holding the image here
    // also keeps it alive until then if the store lets go of it.
    if (placement.Image != _image || brush != _brush || _vertices.size() == kMaxQuads * 4) {
        Flush();
        _image = placement.Image;
        _brush = brush;
    }
    // The sign points the inset inward for mirrored ranges too, and makes it zero for an empty
    // one.
    const Vec2 inset = glm::sign(quad.Uv.Size()) * kEdgeInsetTexels / _image->Size();
    // Moves the range from the texture into its part of the image: 0.5 in a placement from 0.5 to
    // 0.75 becomes 0.625.
    const Vec2 low = placement.Uv.Min + quad.Uv.Min * placement.Uv.Size() + inset;
    const Vec2 high = placement.Uv.Min + quad.Uv.Max * placement.Uv.Size() - inset;
    _vertices.push_back({quad.Corners[0], low, quad.LeftColor});
    _vertices.push_back({quad.Corners[1], {high.x, low.y}, quad.RightColor});
    _vertices.push_back({quad.Corners[2], high, quad.RightColor});
    _vertices.push_back({quad.Corners[3], {low.x, high.y}, quad.LeftColor});
}

// The lesser of the two directions: a picture that is stretched one way has no detail to gain along it.
float Batcher::MagnificationOf(const Quad& quad) const {
    const auto pixelsTo = [&](Vec2 corner) {
        // Clip space is 2 units across, hence half the target's size.
        return Length(_toClip.Vector(corner - quad.Corners[0]) * _targetSize * 0.5f);
    };
    // The lower bound keeps an empty range from dividing by zero.
    const Vec2 units = glm::max(glm::abs(quad.Uv.Size()) * quad.Texture->Size(), kEdgeInsetTexels);
    return std::min(pixelsTo(quad.Corners[1]) / units.x, pixelsTo(quad.Corners[3]) / units.y);
}

// With every texel and both colours opaque, blending gives back the quad's own colour whatever lies beneath.
bool Batcher::Covers(const Quad& quad, const PixelTexture& texture) {
    if (quad.LeftColor.a != kOpaque || quad.RightColor.a != kOpaque) return false;
    const Vec2 pixelsPerClip = _targetSize * 0.5f;
    // The cross product of the two edges is the parallelogram's area in pixels. This cheap test
    // comes before any texel is read.
    const float area = std::abs(Cross(_toClip.Vector(quad.Corners[1] - quad.Corners[0]) * pixelsPerClip,
                                      _toClip.Vector(quad.Corners[3] - quad.Corners[0]) * pixelsPerClip));
    if (area < kLeastUnblendedArea) return false;

    const Bitmap& pixels = texture.Pixels();
    const auto [low, high] = TexelsUnder(pixels, quad.Uv);
    // Each corner takes 32 bits, 16 for each coordinate, so keys stay distinct only for bitmaps
    // with sides below 65536.
    const auto pack = [](const glm::ivec2& corner) { return static_cast<std::uint64_t>(corner.x) << 16 | corner.y; };
    auto& known = _textures.StorageOf(texture).OpaqueAreas;
    // Each area is scanned once; MarkStale empties the map when the pixels change.
    const auto [found, isNew] = known.try_emplace(pack(low) << 32 | pack(high), false);
    if (isNew) found->second = IsOpaque(pixels, low, high);
    return found->second;
}

void Batcher::ApplyBrush() const {
    _programs.at(_brush.Shader->File).Use(_toClip, _brush.Material, _brush.Pass);

    const Stencil& stencil = _brush.Stencil;
    // With the test off, the stencil buffer is neither read nor written.
    SetSwitch(GL_STENCIL_TEST, stencil != Stencil{});
    glStencilFunc(stencil.Test, stencil.Value, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, stencil.OnPass);
    SetColorWrites(stencil.WritesColor);
    SetSwitch(GL_BLEND, _brush.Blends);

    SetSwitch(GL_SCISSOR_TEST, _brush.Clip.has_value());
    if (!_brush.Clip) return;
    const Rect target{{}, _targetSize};
    const Vec2 corner = glm::round(target.ClosestPoint(_brush.Clip->Min));
    // Rounding both edges instead of the size lets neighbouring clips meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, 11 wide. GL rejects a negative size, so a reversed clip becomes an
    // empty one.
    const Vec2 size = glm::max(glm::round(target.ClosestPoint(_brush.Clip->Max)) - corner, 0.0f);
    glScissor(RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y));
}

}  // namespace engine::gl
