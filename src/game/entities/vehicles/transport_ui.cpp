/*
 * Shows the driving controls that suit the vehicle and turns them into one direction, refreshed
 * each frame for the vehicle to read. Button presses leave as events, and Hide raises
 * OnClosePressed, by which a driven vehicle learns that the drive is over.
 */
#include "game/entities/vehicles/transport_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "game/effects/sound/sound_manager.h"

namespace Game::UI {
namespace {

void SetShown(Ref<SceneObject> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void PlaySound(Ref<Audio::SoundProfile> profile) {
    if (const auto sound = Audio::SoundManager::Instance()) sound->Play2D(profile);
}

}  // namespace

void TransportUI::OnCreateInstance() {
    if (_crossButton) _crossButton->Clicked.Add(this, &TransportUI::Hide);
    if (_activateButton) _activateButton->Clicked.Add(this, [this] { OnActivatePressed.Raise(); });
    Hide();
}

void TransportUI::Show(TransportType type) {
    _currentType = type;
    SetShown(_uiPanel, true);
    PlaySound(_showSound);
    for (const auto& object : _objectsToHideOnShow) SetShown(object, false);

    SetShown(_pedalsGroup, type != TransportType::Helicopter);
    SetShown(_joystickGroup, type == TransportType::Helicopter);
    if (_activateButton) _activateButton->Object().SetActive(type == TransportType::Tank);
    // A pedal still marked as pressed from an earlier drive would set the next vehicle moving at
    // once.
    _isLeftPedalPressed = false;
    _isRightPedalPressed = false;
    direction = {};
}

void TransportUI::Hide() {
    // Repeated calls stop here, so the closing sound and event come once for each time the panel
    // was shown.
    if (!_uiPanel || !_uiPanel->IsActiveSelf()) return;
    _uiPanel->SetActive(false);
    PlaySound(_hideSound);
    OnClosePressed.Raise();
    for (const auto& object : _objectsToHideOnShow) SetShown(object, true);
}

void TransportUI::OnFrame() {
    if (_currentType == TransportType::Helicopter) {
        direction = _joystick ? _joystick->Direction() : Vec2();
    } else {
        // Both pedals together cancel out: 1 - 1 gives 0. The right one alone gives 1, the left
        // one -1.
        direction = {(_isRightPedalPressed ? 1.0f : 0.0f) - (_isLeftPedalPressed ? 1.0f : 0.0f), 0.0f};
    }
}

}  // namespace Game::UI
