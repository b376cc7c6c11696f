#pragma once

#include <vector>

#include "game/entities/vehicles/transport_type.h"
#include "game/shell/scene_singleton.h"

namespace engine::ui {
class Button;
class Joystick;
}  // namespace engine::ui

namespace Game::Audio {
class SoundProfile;
}

namespace Game::UI {

// The panel from which the player drives: pedals or a joystick, the cannon's button, and a button to get out.
class TransportUI : public SceneSingleton<TransportUI> {
public:
    // Empty in a scene without the panel.
    static Ref<TransportUI> Instance() { return RecordedInstance(); }

    Ref<SceneObject> _uiPanel;
    std::vector<Ref<SceneObject>> _objectsToHideOnShow;
    Ref<SceneObject> _pedalsGroup;
    Ref<SceneObject> _joystickGroup;
    Ref<engine::ui::Button> _crossButton;
    Ref<engine::ui::Button> _activateButton;
    Ref<engine::ui::Joystick> _joystick;
    Ref<Audio::SoundProfile> _showSound;
    Ref<Audio::SoundProfile> _hideSound;

    Event<> OnActivatePressed;
    Event<> OnClosePressed;
    // Where the player wants to go, each component from -1 to 1.
    Vec2 direction{};

    void Show(TransportType type);
    void Show() { Show(_currentType); }
    // Ends the driving of every vehicle. Does nothing while the panel is hidden.
    void Hide();

    void OnLeftPedalDown() { _isLeftPedalPressed = true; }
    void OnLeftPedalUp() { _isLeftPedalPressed = false; }
    void OnRightPedalDown() { _isRightPedalPressed = true; }
    void OnRightPedalUp() { _isRightPedalPressed = false; }

protected:
    void OnCreateInstance() override;

private:
    void OnFrame() override;

    TransportType _currentType = TransportType::Car;
    bool _isLeftPedalPressed = false;
    bool _isRightPedalPressed = false;
};

}  // namespace Game::UI
