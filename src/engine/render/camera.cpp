/*
 * Finds the main camera, converts points between viewport and world, and queues extra renders. The
 * conversions all rest on ClipToWorld, which is built anew on each call from the object's pose and
 * the view size.
 */
#include "engine/render/camera.h"

#include "engine/render/post_effects.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kSmallestSize = 1e-4f;

}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    Scene::Current().VisitByClass<Camera>(Inactive::Skip, [&main](Ref<Camera> camera) {
        if (camera->IsMain) main = camera;
        // True keeps the visit going, so it stops at the first camera with IsMain.
        return !main;
    });
    return main;
}

Vec2 Camera::PixelSize() const { return TargetTexture ? TargetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

// For a turned camera this box is larger than the view itself.
Rect Camera::WorldBounds() const { return ClipToWorld(Aspect()).Bounds({Vec2(-1.0f), Vec2(1.0f)}); }

Vec2 Camera::ViewportToWorld(Vec2 viewportPoint) const {
    // From 0..1 to -1..1: 0.75 becomes 0.5.
    return ClipToWorld(Aspect()).Point(viewportPoint * 2.0f - 1.0f);
}

Vec2 Camera::WorldToViewport(Vec2 worldPoint) const {
    return ClipToWorld(Aspect()).Inverse().Point(worldPoint) * 0.5f + 0.5f;
}

Affine Camera::ClipToWorld(float aspect) const {
    // A size of zero or less would leave a map that WorldToViewport cannot invert.
    const float halfHeight = std::max(OrthographicSize, kSmallestSize);
    return Affine::From(Position(), Object().Angle(), {halfHeight * aspect, halfHeight});
}

void Camera::Render(std::shared_ptr<RenderTexture> target) {
    // Only queues the render; a null target is ignored.
    if (target) State<PostEffectQueue>().Steps.push_back({.Target = std::move(target), .Camera = this});
}

}  // namespace engine
