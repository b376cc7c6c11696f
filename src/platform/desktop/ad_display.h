#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Texture;
}

namespace engine::ui {
class Button;
class RawImage;
}  // namespace engine::ui

namespace platform {

// Draws the ads over the game. It is the root component of a template, which gives it its looks.
class AdDisplay : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "AdDisplay";
    using Picture = std::shared_ptr<const engine::Texture>;

    engine::Ref<engine::SceneObject> Fullscreen;
    // Made as large as fits its parent.
    engine::Ref<engine::ui::RawImage> FullscreenPicture;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::RawImage> BannerPicture;

    // The scene's display, made on first use. It survives scene changes.
    static AdDisplay& Ensure();
    static bool IsCoveringTheScreen();

    void ShowFullscreen(Picture picture, std::function<void()> onClosed);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Close();

    std::function<void()> _onClosed;
};

}  // namespace platform
