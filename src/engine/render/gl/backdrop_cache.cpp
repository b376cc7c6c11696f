#include "engine/render/gl/backdrop_cache.h"

#include "engine/render/screen.h"
#include "engine/render/sorting.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

constexpr Rect kWholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};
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

// The pixels wholly inside a quad whose sides run along the screen's, if its are.
std::optional<Rect> UprightPixels(const Quad& quad, const Affine& toPixels) {
    std::array<Vec2, 4> corners{};
    std::ranges::transform(quad.Corners, corners.begin(), [&](Vec2 corner) { return toPixels.Point(corner); });
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    const bool isUpright = std::ranges::all_of(corners, [&](Vec2 corner) {
        return (corner.x == low.x || corner.x == high.x) && (corner.y == low.y || corner.y == high.y);
    });
    if (!isUpright) return std::nullopt;
    return Rect{glm::ceil(low), glm::floor(high)};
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
    // The picture stands for the clear too, and covers it, but for what opaque quads drawn after it hide.
    const Rect shown = Uncovered(items.subspan(kept.size()), toClip);
    if (shown.Size().x <= 0.0f || shown.Size().y <= 0.0f) return kept.size();
    const Rect uv{shown.Min / Screen::Size(), shown.Max / Screen::Size()};
    const Brush copy{.Shader = &Shaders::kCopy, .Blends = false};
    _batcher.SetView({});
    _batcher.Draw(Quad::From({}, {uv.Min * 2.0f - 1.0f, uv.Max * 2.0f - 1.0f}, kWhite, _picture.get(), uv), copy);
    _batcher.SetView(toClip);
    return kept.size();
}

std::size_t BackdropCache::CountKept(std::span<const DrawItem> items) const {
    const auto end = std::ranges::find_if(
        items, [](const DrawItem& item) { return item.SortingLayer != kBackground.Value() || !IsKeepable(item); });
    return static_cast<std::size_t>(end - items.begin());
}

// What is left of the screen once the rows and columns of it that plain opaque quads hide from edge to edge are taken
// off: the floor, say, which is drawn over the picture without blending.
Rect BackdropCache::Uncovered(std::span<const DrawItem> later, const Affine& toClip) {
    const Vec2 size = Screen::Size();
    const Affine toPixels = Affine{{size.x * 0.5f, 0.0f}, {0.0f, size.y * 0.5f}, size * 0.5f} * toClip;
    std::vector<Rect>& hiding = _hiding;
    hiding.clear();
    for (const DrawItem& item : later) {
        if (item.Material || item.Stencil != StencilRole::None) continue;
        for (const Quad& quad : item.Quads) {
            if (!_batcher.Hides(quad)) continue;
            if (const std::optional<Rect> pixels = UprightPixels(quad, toPixels)) hiding.push_back(*pixels);
        }
    }
    // Quads side by side in a row hide as much as one.
    std::ranges::sort(hiding, {}, [](const Rect& rect) { return std::tuple(rect.Min.y, rect.Max.y, rect.Min.x); });
    std::vector<Rect>& rows = _rows;
    rows.clear();
    for (const Rect& rect : hiding) {
        const bool isBeside = !rows.empty() && rows.back().Min.y == rect.Min.y && rows.back().Max.y == rect.Max.y &&
                              rows.back().Max.x >= rect.Min.x;
        if (isBeside) {
            rows.back().Max.x = std::max(rows.back().Max.x, rect.Max.x);
        } else {
            rows.push_back(rect);
        }
    }
    Rect shown{{}, size};
    for (bool isCut = true; isCut;) {
        isCut = false;
        for (const Rect& row : rows) {
            for (int axis = 0; axis < 2; ++axis) {
                const int across = 1 - axis;
                if (row.Min[across] > shown.Min[across] || row.Max[across] < shown.Max[across]) continue;
                if (row.Min[axis] <= shown.Min[axis] && row.Max[axis] > shown.Min[axis]) {
                    shown.Min[axis] = row.Max[axis];
                    isCut = true;
                }
                if (row.Max[axis] >= shown.Max[axis] && row.Min[axis] < shown.Max[axis]) {
                    shown.Max[axis] = row.Min[axis];
                    isCut = true;
                }
            }
        }
    }
    return shown;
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
