#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/prelude.h"

// Shows what a second camera sees in a raw image.
class PopupUiCamera : public Component {
public:
    Ref<engine::Camera> sourceCamera;
    Ref<ui::RawImage> targetImage;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::RenderTexture> renderTexture;
};
