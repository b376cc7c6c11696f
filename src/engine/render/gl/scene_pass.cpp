/*
 * Draws items in the order given and uses the stencil buffer to confine marks to their masks. Draw
 * first collects the ids that marks use, from which SlotOf derives the value that masks write and
 * marks test. The first 253 ids have slots of their own; the rest share 254, which DrawMark raises
 * to 255 for a moment where a mark may show.
 */
#include "engine/render/gl/scene_pass.h"

namespace engine::gl {
namespace {

constexpr int kNoSlot = 0;
constexpr int kSharedSlot = 254;
constexpr int kPickedSlot = kSharedSlot + 1;

// Neither brush writes colour: picking turns 254 into 255, unpicking turns it back, and pixels
// with other values stay as they are.
constexpr Brush kPick{.Shader = &Shaders::kStencilMask, .Stencil = {GL_EQUAL, kSharedSlot, GL_INCR, false}};
constexpr Brush kUnpick{.Shader = &Shaders::kStencilMask, .Stencil = {GL_EQUAL, kPickedSlot, GL_DECR, false}};

Brush MarkBrush(int slot) { return {.Shader = &Shaders::kStencilDrawInMask, .Stencil = {GL_EQUAL, slot}}; }

}  // namespace

void ScenePass::Draw(std::span<const DrawItem> items) {
    _markedIds.clear();
    for (const DrawItem& item : items) {
        if (item.Stencil == StencilRole::Mark) _markedIds.push_back(item.StencilId);
    }
    std::ranges::sort(_markedIds);
    _markedIds.erase(std::ranges::unique(_markedIds).begin(), _markedIds.end());
    if (!_markedIds.empty()) _batcher.ClearStencil();

    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.Stencil == StencilRole::Mask) {
            DrawMask(item);
        } else if (item.Stencil == StencilRole::Mark) {
            DrawMark(item, items.first(i));
        } else {
            DrawQuads(item, Brush::Of(item.Material));
        }
    }
}

// Requires `_markedIds` to be sorted and free of duplicates. With ids -5, 7 and 30, id 7 gets slot
// 2.
int ScenePass::SlotOf(int stencilId) const {
    const auto found = std::ranges::lower_bound(_markedIds, stencilId);
    if (found == _markedIds.end() || *found != stencilId) return kNoSlot;
    return std::min(static_cast<int>(found - _markedIds.begin()) + 1, kSharedSlot);
}

void ScenePass::DrawMask(const DrawItem& mask) {
    // With no marks in sight it is a sprite like any other, and joins their batch; one without colour has nothing to
    // do.
    if (_markedIds.empty() && !mask.WritesColor) return;
    // Replaces whatever is there, so the latest mask owns a pixel; one whose id no mark uses
    // writes 0 and takes the pixel from earlier masks.
    const Brush claim{.Shader = &Shaders::kStencilMask,
                      .Stencil = {GL_ALWAYS, SlotOf(mask.StencilId), GL_REPLACE, mask.WritesColor}};
    DrawQuads(mask, _markedIds.empty() ? Brush{} : claim);
}

void ScenePass::DrawMark(const DrawItem& mark, std::span<const DrawItem> earlier) {
    if (const int slot = SlotOf(mark.StencilId); slot != kSharedSlot) {
        DrawQuads(mark, MarkBrush(slot));
        return;
    }
    const auto isMaskUnder = [&mark](const DrawItem& item) {
        return item.Stencil == StencilRole::Mask && item.Bounds.Overlaps(mark.Bounds);
    };
    // Replayed in drawing order, since the last mask over a pixel decides: own mask, then
    // another's, ends at 254, and the reverse at 255.
    for (const DrawItem& item : earlier) {
        if (isMaskUnder(item)) DrawQuads(item, item.StencilId == mark.StencilId ? kPick : kUnpick);
    }
    DrawQuads(mark, MarkBrush(kPickedSlot));
    // Puts the picked pixels back to 254, or the next mark with a shared slot would find them
    // already picked.
    for (const DrawItem& item : earlier) {
        if (isMaskUnder(item) && item.StencilId == mark.StencilId) DrawQuads(item, kUnpick);
    }
}

void ScenePass::DrawQuads(const DrawItem& item, const Brush& brush) {
    for (const Quad& quad : item.Quads) _batcher.Draw(quad, brush);
}

}  // namespace engine::gl
