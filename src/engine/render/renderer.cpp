/*
 * Draws one frame through a single batcher: first the cameras with a target texture, then the
 * queued effect steps, then the screen cameras, gizmos and overlays. The storage of each render
 * texture notes which part holds content; drawing into a texture sets that note, and a blit reads
 * it to skip an empty source. Steps run in queue order, so a blit sees what earlier steps left in
 * its source.
 */
#include "engine/render/renderer.h"

#include <malloc.h>

#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/gl/backdrop_cache.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/overlay.h"
#include "engine/render/post_effects.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr Rect kWholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};
constexpr Rect kClipSpace{{-1.0f, -1.0f}, {1.0f, 1.0f}};
// The two axes, then the origin: (0, 0) goes to (-1, -1) and (0.5, 0.5) to (0, 0).
constexpr Affine kUvToClip{{2.0f, 0.0f}, {0.0f, 2.0f}, {-1.0f, -1.0f}};
constexpr float kGizmoHalfWidthPixels = 0.75f;
// How far one pass of blur.frag reaches, as a share of its radius.
constexpr float kBlurReach = 0.5f;
// Shifting by 20 counts in MiB, so these are 256 MiB and 32 MiB.
constexpr int kUntrimmedHeapBytes = 256 << 20;
constexpr int kLargestHeapBlockBytes = 32 << 20;

Rect Widened(const Rect& uv, Vec2 margin) {
    return {kWholeTexture.ClosestPoint(uv.Min - margin), kWholeTexture.ClosestPoint(uv.Max + margin)};
}

// How far beyond its source's content a blit can put colour, in pixels.
Vec2 SpreadOf(const PostEffectQueue::Step& blit) {
    if (blit.Material.Shader().Name != Shaders::kBlur.Name) return {};
    // Pass 0 spreads along x, any other along y. A radius of 8 reaches 8 * 0.5 = 4 pixels, and a
    // negative one counts by its size.
    return (blit.Pass == 0 ? kRight : kUp) * std::abs(blit.Material.GetFloat("_Radius")) * kBlurReach;
}

class BatchPainter : public OverlayPainter {
public:
    explicit BatchPainter(gl::Batcher& batcher) : _batcher(batcher) {}

    void Draw(const OverlayQuad& quad) override {
        gl::Brush brush = gl::Brush::Of(quad.Material);
        brush.Clip = _clip;
        _batcher.Draw(Quad::From(quad.Transform, quad.Area, quad.Color, quad.Texture, quad.Uv), brush);
        // The material need not outlast its system's turn, and few quads have one.
        if (quad.Material) _batcher.Flush();
    }

    void SetClip(std::optional<Rect> pixels) override { _clip = pixels; }

private:
    gl::Batcher& _batcher;
    std::optional<Rect> _clip;
};

}  // namespace

class Renderer::Frame {
public:
    DrawStats Draw(const DrawOptions& options) {
        _batcher.Stats = {};
        _batcher.Textures().Sweep();
        const std::vector<Ref<Camera>> cameras = FindAll<Camera>();
        // These cameras go first, so that the steps and the screen cameras find their textures
        // filled.
        for (const Ref<Camera>& camera : cameras) {
            if (camera->IsEnabled() && camera->TargetTexture) DrawIntoTexture(*camera, *camera->TargetTexture);
        }
        for (const PostEffectQueue::Step& step : State<PostEffectQueue>().Steps) Run(step);
        DrawScreenCameras(cameras);

        // From pixels to clip space: at 1600x900, pixel (800, 450) scales to (0.5, 0.5) and lands
        // on (0, 0).
        _batcher.SetView(kUvToClip * Affine::From({}, 0.0f, 1.0f / Screen::Size()));
        if (options.Gizmos) DrawGizmos();
        ForEachSystem([this](System& system) {
            // A new painter for each system, so that a clip left set by one does not carry over to
            // the next.
            BatchPainter painter(_batcher);
            system.DrawOverlay(painter);
        });
        _batcher.Flush();
        return _batcher.Stats;
    }

private:
    void DrawScreenCameras(const std::vector<Ref<Camera>>& cameras) {
        _batcher.SetTarget(nullptr);
        _batcher.ClearColor(kBlack);
        bool isFirst = true;
        for (const Ref<Camera>& camera : cameras) {
            if (!camera->IsEnabled() || camera->TargetTexture) continue;
            // On the screen an alpha above 0 counts as opaque, so 0.3 clears with 1. At 0 the
            // camera draws over what is already there.
            const Color clearColor = camera->Background.a > 0.0f ? camera->Background.WithAlpha(1.0f) : kBlack;
            if (camera->Background.a > 0.0f) _batcher.ClearColor(clearColor);
            const Affine toClip = camera->ClipToWorld(camera->Aspect()).Inverse();
            _batcher.SetView(toClip);
            std::span<const DrawItem> items = _drawList.Collect(camera->WorldBounds(), camera->CullingMask);
            // Only the first camera draws onto the bare clear.
            if (std::exchange(isFirst, false)) items = items.subspan(_backdrop.Draw(items, toClip, clearColor));
            _scenePass.Draw(items);
        }
    }

    void DrawIntoTexture(const Camera& camera, const RenderTexture& target) {
        // The target's shape decides the aspect here, not the screen's.
        const Affine clipToWorld = camera.ClipToWorld(target.Size().x / target.Size().y);
        const std::span<const DrawItem> items = _drawList.Collect(clipToWorld.Bounds(kClipSpace), camera.CullingMask);
        std::optional<Rect> content;
        if (camera.Background.a > 0.0f) {
            content = kWholeTexture;
        } else if (!items.empty()) {
            Rect bounds = items.front().Bounds;
            for (const DrawItem& item : items) bounds = bounds.Union(item.Bounds);
            // Texture to clip to world, inverted, takes the world bounds back to texture
            // coordinates. The margin is one pixel: 1/256 for a side of 256.
            content = Widened((clipToWorld * kUvToClip).Inverse().Bounds(bounds), 1.0f / target.Size());
        }
        // It counts as clear until it is finished, so a sprite that shows the texture itself reads nothing.
        ContentOf(target).reset();
        // With nothing to show, the texture is not even cleared; its empty content alone marks it
        // as clear.
        if (!content) return;
        _batcher.SetTarget(&target);
        _batcher.ClearColor(camera.Background);
        _batcher.SetView(clipToWorld.Inverse());
        _scenePass.Draw(items);
        ContentOf(target) = content;
    }

    void Run(const PostEffectQueue::Step& step) {
        // Reset before the checks below, so a step with an empty source, or a camera that is gone
        // or has PostProcessing off, leaves the target counted as empty and not with an earlier
        // picture.
        ContentOf(*step.Target).reset();
        if (step.Source) {
            RunBlit(step);
        } else if (step.Camera && step.Camera->PostProcessing) {
            DrawIntoTexture(*step.Camera, *step.Target);
        }
    }

    void RunBlit(const PostEffectQueue::Step& blit) {
        // A reference into the storage, so the widening below stays with the source, and a later
        // blit from it starts with the larger part.
        std::optional<Rect>& source = ContentOf(*blit.Source);
        // At radius 8, pass 0 over a source 100 pixels wide adds (4 + 1) / 100 = 0.05 at the left
        // and right.
        if (!source) return;
        // The source's own content grows too: quads are cropped to it.
        source = Widened(*source, (SpreadOf(blit) + 1.0f) / blit.Source->Size());
        gl::Brush brush = gl::Brush::Of(&blit.Material);
        brush.Pass = blit.Pass;
        _batcher.SetTarget(blit.Target.get());
        _batcher.ClearColor(kClear);
        _batcher.SetView({});
        _batcher.Draw(Quad::From({}, kClipSpace, kWhite, blit.Source.get(), kWholeTexture), brush);
        // The quad lays the whole source over the whole target, so the same texture coordinates
        // hold for both, even at different sizes.
        ContentOf(*blit.Target) = source;
    }

    void DrawGizmos() {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        for (const Gizmos::Stroke& stroke : Gizmos::Collect()) {
            const Vec2 from = camera->WorldToScreen(stroke.From);
            const Vec2 along = camera->WorldToScreen(stroke.To) - from;
            // The x axis is the whole stroke and the y axis one pixel long, so the band from 0 to
            // 1 is 1.5 pixels thick at any zoom.
            const Affine frame{along, Perpendicular(Normalized(along)), from};
            const Rect band{{0.0f, -kGizmoHalfWidthPixels}, {1.0f, kGizmoHalfWidthPixels}};
            _batcher.Draw(Quad::Solid(frame, band, stroke.Color), {});
        }
    }

    std::optional<Rect>& ContentOf(const RenderTexture& texture) {
        return _batcher.Textures().StorageOf(texture).Content;
    }

    // Must stay ahead of the two members below, which are built with it; members are constructed
    // in order of declaration.
    gl::Batcher _batcher;
    gl::ScenePass _scenePass{_batcher};
    gl::BackdropCache _backdrop{_batcher};
    DrawList _drawList;
};

Renderer::Renderer(Window& /*window*/) : _frame(std::make_unique<Frame>()) {
    // A software driver allocates and frees megabytes in each frame; handing them back to the system is slow.
    mallopt(M_TRIM_THRESHOLD, kUntrimmedHeapBytes);
    // In glibc, smaller requests come from the heap, where freed memory can be reused; larger ones
    // may be mapped and unmapped one by one.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlockBytes);
}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(const DrawOptions& options) { return _frame->Draw(options); }

Bitmap Renderer::Capture() {
    Bitmap picture(Screen::Width(), Screen::Height());
    // Rows arrive bottom first. At four bytes a pixel they fit GL's default row alignment at any
    // width.
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

}  // namespace engine
