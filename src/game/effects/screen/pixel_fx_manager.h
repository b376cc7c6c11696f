#pragma once

#include <memory>

#include "game/prelude.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace engine::ui {
class RawImage;
}

// Shows what a second camera sees in pixels as coarse as those of the sprites, at any zoom.
class PixelFxManager : public Component {
public:
    Ref<engine::Camera> _mainCam;
    Ref<engine::Camera> _fxCam;
    Ref<ui::RawImage> _fxImage;
    int _pixelsPerUnit = 16;

    void OnStart() override;

private:
    void OnLateFrame() override;

    std::shared_ptr<engine::RenderTexture> _rt;
};
