/*
 * Sets up two extra cameras, each limited to one layer, and the two canvas images through which
 * their output is shown. The cameras start disabled and are handed to components on their own
 * objects, which get the matching image as well. Both images share one canvas, the pixel image
 * added before the bloom image.
 */
#include "content/effects/screen_effects.h"

#include "content/effects/bursts.h"
#include "content/ui/kit.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/effects/screen/bloom_camera.h"
#include "game/effects/screen/pixel_fx_manager.h"

namespace content {
namespace {

constexpr int kGlowDownsample = 4;
constexpr float kGlowRadius = 0.6f;
constexpr float kGlowGain = 1.1f;

// Switched off: on its own it would draw over the screen.
engine::Camera& AddLayerCamera(SceneObject& parent, std::string name, std::string_view layer) {
    auto& camera = parent.AddChild(std::move(name)).Add<engine::Camera>();
    camera.IsMain = false;
    camera.CullingMask = engine::LayerMask::Named({layer});
    camera.SetEnabled(false);
    return camera;
}

ui::RawImage& AddImage(SceneObject& canvas, std::string name) {
    return kit::AddBox(canvas, std::move(name)).Add<ui::RawImage>();
}

void AddPixelation(SceneObject& parent, SceneObject& canvas, engine::Camera& main) {
    engine::Camera& camera = AddLayerCamera(parent, "Pixel Camera", kPixelLayer);
    // From here on the main camera skips the pixel layer, so what lies on it shows only through
    // the pixel image. The bloom layer is not taken out of the mask.
    main.CullingMask = main.CullingMask & ~camera.CullingMask;
    auto& pixels = camera.Object().Add<PixelFxManager>();
    pixels._mainCam = main;
    pixels._fxCam = camera;
    pixels._fxImage = AddImage(canvas, "Pixel Image");
}

void AddBloom(SceneObject& parent, SceneObject& canvas) {
    auto& bloom = AddLayerCamera(parent, "Bloom Camera", kBloomLayer).Object().Add<BloomCamera>();
    bloom._target = AddImage(canvas, "Bloom Image");
    bloom._blurMat = engine::MakeMaterial(engine::Shaders::kBlur);
    bloom._addMat = engine::MakeMaterial(engine::Shaders::kAdditive);
    bloom._downsample = kGlowDownsample;
    bloom._radiusUnits = kGlowRadius;
    bloom._gain = kGlowGain;
}

}  // namespace

void AddScreenEffects(SceneObject& parent) {
    // Has to run before the layer cameras are added: the search also takes in inactive cameras, so
    // it could return one of those instead.
    engine::Camera& main = *engine::Find<engine::Camera>(Inactive::Include);
    SceneObject& canvas = kit::AddCanvas("Effects Canvas", theme::kEffectsOrder);
    AddPixelation(parent, canvas, main);
    AddBloom(parent, canvas);
}

}  // namespace content
