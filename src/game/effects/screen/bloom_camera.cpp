/*
 * Draws a camera by hand into a reduced texture, blurs a copy of it and shows the result through a
 * UI image. OnLateFrame drives the chain: the picture goes from _rtSrc to _rtA, back and forth
 * between _rtA and _rtB, and out to the image from _rtA. Without a blur material or an image, that
 * step is left out.
 */
#include "game/effects/screen/bloom_camera.h"

#include "engine/render/post_effects.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "game/effects/screen/follow_view.h"

namespace {

constexpr float kSmallestViewHeight = 0.0001f;
// In the pixels of the small textures.
constexpr float kSmallestRadius = 1.0f;
constexpr float kLargestRadius = 128.0f;
constexpr int kAcross = 0;
constexpr int kUp = 1;

}  // namespace

void BloomCamera::OnCreate() { _camera = Get<engine::Camera>(); }

void BloomCamera::OnEnable() {
    EnsureRTs();
    SetupRawImage();
}

void BloomCamera::OnStart() {
    _baseCam = engine::Camera::Main();
    // Switched off so that it draws only when OnLateFrame calls Render.
    _camera->SetEnabled(false);
    _camera->Background = engine::kClear;
}

void BloomCamera::OnDisable() {
    _rtSrc = _rtA = _rtB = nullptr;
    // The image has to let go as well, or it would go on showing the last glow.
    if (_target) _target->Texture = nullptr;
}

void BloomCamera::OnLateFrame() {
    // Comes first because both the render and the radius in Blur depend on the view size that it
    // copies.
    if (_baseCam) FollowView(*_camera, *_baseCam);
    EnsureRTs();
    _camera->Render(_rtSrc);
    engine::Blit(_rtSrc, _rtA);
    if (_blurMat) Blur();
    if (_target) Composite();
}

void BloomCamera::EnsureRTs() {
    const int width = std::max(engine::Screen::Width() / Downsample(), 1);
    const int height = std::max(engine::Screen::Height() / Downsample(), 1);
    // The three textures are always replaced together, so the size of one speaks for all.
    if (_rtSrc && _rtSrc->Width() == width && _rtSrc->Height() == height) return;

    const auto make = [&](const char* name) {
        auto texture = std::make_shared<engine::RenderTexture>(width, height, engine::RenderTextureFormat::Rgba16Float);
        texture->Name = name;
        return texture;
    };
    _rtSrc = make("BloomSrc");
    _rtA = make("BloomA");
    _rtB = make("BloomB");
}

void BloomCamera::SetupRawImage() {
    if (!_target) return;
    _target->Object().SetActive(true);
    _target->Box().Stretch();
    if (_addMat) _target->Material = _addMat;
}

void BloomCamera::Blur() {
    const float viewHeight = std::max(2.0f * _camera->OrthographicSize, kSmallestViewHeight);
    // A screen 1080 high that shows 10 units, at a downsample of 2, gives 1080 / 10 / 2 = 54 small
    // pixels per unit. The blur thus keeps its width in the world as the zoom changes, within the
    // limits of the clamp.
    const float pixelsPerUnit = engine::Screen::Size().y / viewHeight / static_cast<float>(Downsample());
    _blurMat->SetFloat("_Radius", engine::Clamp(_radiusUnits * pixelsPerUnit, kSmallestRadius, kLargestRadius));
    _blurMat->SetVector("_TexelSize", {1.0f / _rtA->Size(), 0.0f, 0.0f});
    // Each round ends back in _rtA, which Composite reads, so even 0 rounds leave a picture there.
    for (int round = 0; round < _iterations; ++round) {
        engine::Blit(_rtA, _rtB, _blurMat.get(), kAcross);
        engine::Blit(_rtB, _rtA, _blurMat.get(), kUp);
    }
}

void BloomCamera::Composite() {
    _target->Texture = _rtA;
    if (!_addMat) {
        // Without the additive material the image's own colour carries tint and strength, and
        // _gain plays no part.
        _target->Color = _tint.WithAlpha(engine::Clamp01(_alpha));
        return;
    }
    _addMat->SetFloat("_Alpha", engine::Clamp01(_alpha));
    _addMat->SetColor("_Tint", _tint);
    _addMat->SetFloat("_Gain", std::max(_gain, 0.0f));
}
