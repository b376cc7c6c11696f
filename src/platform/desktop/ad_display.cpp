/*
 * Shows a fullscreen picture over the game until its close button is clicked, then calls back
 * whoever asked for it. One display, made from a template on first need, is found again by later
 * calls and outlives scene changes.
 */
#include "platform/desktop/ad_display.h"

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

namespace platform {

AdDisplay& AdDisplay::Ensure() {
    if (const auto display = engine::Find<AdDisplay>()) return *display;
    return *engine::Resources::Require<engine::Template>(kTemplatePath)->Instantiate().Get<AdDisplay>();
}

bool AdDisplay::IsCoveringTheScreen() {
    // Only looks, and does not create a display just to answer.
    const auto display = engine::Find<AdDisplay>();
    return display && display->Fullscreen->IsActive();
}

void AdDisplay::OnCreate() {
    engine::KeepAcrossScenes(Object());
    Fullscreen->SetActive(false);
    BannerPicture->Object().SetActive(false);
    CloseButton->Clicked.Add(this, &AdDisplay::Close);
}

void AdDisplay::ShowFullscreen(Picture picture, std::function<void()> onClosed) {
    FullscreenPicture->Texture = std::move(picture);
    _onClosed = std::move(onClosed);
    Fullscreen->SetActive(true);
}

// In every frame, since the window can be resized under the ad.
void AdDisplay::OnLateFrame() {
    if (!FullscreenPicture->Texture) return;
    engine::ui::Box& box = FullscreenPicture->Box();
    const engine::Vec2 size = FullscreenPicture->Texture->Size();
    const engine::Vec2 scale = box.ParentBox()->Size() / size;
    // The smaller ratio keeps the whole picture visible: 1600x900 in a box of 800x600 is scaled by
    // 0.5 to 800x450.
    box.SetSize(size * std::min(scale.x, scale.y));
}

void AdDisplay::Close() {
    Fullscreen->SetActive(false);
    FullscreenPicture->Texture.reset();
    // Emptied before the call, so that a callback which shows the next ad does not lose the new
    // one's callback.
    if (const auto onClosed = std::exchange(_onClosed, {})) onClosed();
}

}  // namespace platform
