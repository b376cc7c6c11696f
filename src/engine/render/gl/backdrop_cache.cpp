#include "engine/render/gl/backdrop_cache.h"

#include "engine/render/screen.h"
#include "engine/render/sorting.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

constexpr Rect kWholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};
constexpr Rect kClipSpace{{-1.0f, -1.0f}, {1.0f, 1.0f}};
constexpr SortingLayer kBackground = "Background";

bool IsSame(const Quad& a, const Quad& b) {
    return a.Corners == b.Corners && a.Uv == b.Uv && a.Texture == b.Texture && a.LeftColor == b.LeftColor &&
           a.RightColor == b.RightColor;
}

// Plain sprites from pixels or drawings look the same for as long as their quads and their textures do: a drawing is
// turned into pixels at a fineness that follows from its quad and the view alone. Only what a camera draws changes
// behind its texture's back.
bool IsKeepable(const DrawItem& item) {
    if (item.Material || item.Stencil != StencilRole::None) return false;
    return std::ranges::none_of(
        item.Quads, [](const Quad& quad) { return dynamic_cast<const RenderTexture*>(quad.Texture) != nullptr; });
}

}  // namespace

bool BackdropCache::Look::operator==(const Look& other) const {
    if (toClip != other.toClip || size != other.size || clearColor != other.clearColor) return false;
    if (revisions != other.revisions || !std::ranges::equal(quads, other.quads, IsSame)) return false;
    // A texture that is gone may have left its address to another.
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (quads[i].Texture && (storages[i].expired() || storages[i].lock() != other.storages[i].lock())) return false;
    }
    return true;
}

std::size_t BackdropCache::Draw(std::span<const DrawItem> items, const Affine& toClip, Color clearColor) {
    const std::span<const DrawItem> kept = items.first(CountKept(items));
    if (kept.empty()) {
        _last = {};
        return 0;
    }
    Describe(_now, kept, toClip, clearColor);
    const bool isShown = _picture && _now == _shown;
    const bool isSettled = _now == _last;
    std::swap(_last, _now);
    if (!isShown && !isSettled) {
        _pass.Draw(kept);
        return kept.size();
    }
    if (!isShown) {
        Paint(kept, toClip, clearColor);
        _shown = _last;
    }
    // The picture stands for the clear too, and covers it.
    const Brush copy{.Shader = &Shaders::kCopy, .Blends = false};
    _batcher.SetView({});
    _batcher.Draw(Quad::From({}, kClipSpace, kWhite, _picture.get(), kWholeTexture), copy);
    _batcher.SetView(toClip);
    return kept.size();
}

std::size_t BackdropCache::CountKept(std::span<const DrawItem> items) const {
    const auto end = std::ranges::find_if(
        items, [](const DrawItem& item) { return item.SortingLayer != kBackground.Value() || !IsKeepable(item); });
    return static_cast<std::size_t>(end - items.begin());
}

void BackdropCache::Describe(Look& look, std::span<const DrawItem> kept, const Affine& toClip, Color clearColor) {
    look.quads.clear();
    look.storages.clear();
    look.revisions.clear();
    for (const DrawItem& item : kept) {
        for (const Quad& quad : item.Quads) {
            look.quads.push_back(quad);
            TextureStorage* storage = quad.Texture ? &_batcher.Textures().StorageOf(*quad.Texture) : nullptr;
            look.storages.push_back(storage ? quad.Texture->Storage : nullptr);
            look.revisions.push_back(storage ? storage->Revision : 0);
        }
    }
    look.toClip = toClip;
    look.size = Screen::Size();
    look.clearColor = clearColor;
}

void BackdropCache::Paint(std::span<const DrawItem> kept, const Affine& toClip, Color clearColor) {
    const glm::ivec2 size(Screen::Size());
    if (!_picture || _picture->Size() != Vec2(size)) {
        // Point sampling copies it pixel for pixel.
        _picture = std::make_shared<RenderTexture>(size.x, size.y, RenderTextureFormat::Rgba8, TextureFilter::Point);
    }
    _batcher.SetTarget(_picture.get());
    _batcher.ClearColor(clearColor);
    _batcher.SetView(toClip);
    _pass.Draw(kept);
    _batcher.Textures().StorageOf(*_picture).Content = kWholeTexture;
    _batcher.SetTarget(nullptr);
}

}  // namespace engine::gl
