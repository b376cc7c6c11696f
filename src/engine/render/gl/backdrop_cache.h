#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/scene_pass.h"

namespace engine::gl {

// Keeps a picture of the back of the scene, the plain sprites at the start of the "Background" sorting layer, for as
// long as they stay as they are. A frame in which they are the same as in the last two then copies one screen of pixels
// instead of drawing every layer of them; a frame in which they changed draws them as usual, at the cost of comparing
// them.
class BackdropCache {
public:
    explicit BackdropCache(Batcher& batcher) : _batcher(batcher), _pass(batcher) {}

    // Draws the leading items that it can keep, onto a target cleared to `clearColor`, and gives how many it drew.
    std::size_t Draw(std::span<const DrawItem> items, const Affine& toClip, Color clearColor);

private:
    struct Look {
        std::vector<Quad> quads;
        // For each quad, its texture's record and how many times the texture had changed.
        std::vector<std::weak_ptr<TextureStorage>> storages;
        std::vector<int> revisions;
        Affine toClip;
        Vec2 size;
        Color clearColor;

        bool operator==(const Look& other) const;
    };

    std::size_t CountKept(std::span<const DrawItem> items) const;
    Rect Uncovered(std::span<const DrawItem> later, const Affine& toClip);
    void Describe(Look& look, std::span<const DrawItem> kept, const Affine& toClip, Color clearColor);
    void Paint(std::span<const DrawItem> kept, const Affine& toClip, Color clearColor);

    Batcher& _batcher;
    ScenePass _pass;
    std::shared_ptr<RenderTexture> _picture;
    // What the picture shows, what the last frame showed and what this one shows.
    Look _shown;
    Look _last;
    Look _now;
    // Kept from frame to frame so that finding what is uncovered allocates nothing.
    std::vector<Rect> _hiding;
    std::vector<Rect> _rows;
};

}  // namespace engine::gl
