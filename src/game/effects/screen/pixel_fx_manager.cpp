/*
 * Fits a second camera's texture to the zoom, so that its pixels keep their size in the world.
 */
#include "game/effects/screen/pixel_fx_manager.h"

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "game/effects/screen/follow_view.h"

void PixelFxManager::OnStart() {
    if (_fxImage) _fxImage->Object().SetActive(true);
    if (_fxCam) _fxCam->SetEnabled(true);
}

void PixelFxManager::OnLateFrame() {
    if (!_mainCam || !_fxCam || !_fxImage) return;
    FollowView(*_fxCam, *_mainCam);

    // Twice the orthographic size is the view's height in units: a size of 5 at 16 pixels per unit
    // gives 160 rows.
    const float rows = 2.0f * _mainCam->OrthographicSize * static_cast<float>(_pixelsPerUnit);
    const int width = std::max(engine::RoundToInt(rows * _mainCam->Aspect()), 1);
    const int height = std::max(engine::RoundToInt(rows), 1);
    if (_rt && _rt->Width() == width && _rt->Height() == height) return;

    _rt = std::make_shared<engine::RenderTexture>(width, height, engine::RenderTextureFormat::Rgba8,
                                                  engine::TextureFilter::Point);
    // Both must change together, or the image would show a texture no longer drawn to.
    _fxCam->TargetTexture = _rt;
    _fxImage->Texture = _rt;
}
