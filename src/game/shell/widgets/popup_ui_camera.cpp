/*
 * Makes a texture of the screen's size once in OnStart, lets sourceCamera draw into it and
 * targetImage show it, and takes both links away again in OnDestroy.
 */
#include "game/shell/widgets/popup_ui_camera.h"

#include "engine/render/screen.h"
#include "engine/render/texture.h"

void PopupUiCamera::OnStart() {
    if (const Ref<engine::Camera> own = Get<engine::Camera>()) own->SetEnabled(true);
    renderTexture = std::make_shared<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height());
    if (sourceCamera) sourceCamera->TargetTexture = renderTexture;
    if (!targetImage) return;
    targetImage->Object().SetActive(true);
    targetImage->Texture = renderTexture;
}

void PopupUiCamera::OnDestroy() {
    // If the image has been given another texture since, that one stays.
    if (targetImage && targetImage->Texture == renderTexture) targetImage->Texture = nullptr;
    if (sourceCamera) sourceCamera->TargetTexture = nullptr;
    renderTexture = nullptr;
}
