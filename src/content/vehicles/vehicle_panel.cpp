/*
 * Builds the on-screen controls for driving and hands each of them to one TransportUI. That
 * component sits on the canvas and not on the panel, so it stays on an active object while the
 * panel below it is switched off, as it is at the start. The panel must be assigned before the
 * pedals are added, because they are placed under it through the component.
 */
#include "content/vehicles/vehicle_panel.h"

#include "content/materials/materials.h"
#include "content/ui/screen.h"
#include "game/effects/sound/sound_profile.h"
#include "game/entities/vehicles/transport_camera_tracker.h"
#include "game/entities/vehicles/transport_ui.h"

namespace content {
namespace {

using Game::UI::TransportUI;

// Two pedals and the gap fill the steering spot's width exactly: 120 + 32 + 120 = 272.
constexpr float kPedalGap = 32.0f;
constexpr Vec2 kPedalSize{120.0f, 160.0f};
constexpr Vec2 kJoystickSize{240.0f, 240.0f};
// The vehicle sits a little below the middle of the screen, where the floor takes up less of it.
constexpr Vec2 kCameraOffset{0.0f, 1.5f};

void AddPedals(TransportUI& controls) {
    SceneObject& pedals = kit::AddRow(*controls._uiPanel, "Pedals", screen::kVehicleSteering, kPedalGap).Object();
    controls._pedalsGroup = pedals;

    // Both press and release are wired, so a pedal works as something held down and not as a
    // click.
    auto& left = kit::AddPictureButton(pedals, "Left Pedal", "vehicle/pedal_left", kit::Sized(kPedalSize));
    left.Pressed.Add(&controls, &TransportUI::OnLeftPedalDown);
    left.Released.Add(&controls, &TransportUI::OnLeftPedalUp);
    auto& right = kit::AddPictureButton(pedals, "Right Pedal", "vehicle/pedal_right", kit::Sized(kPedalSize));
    right.Pressed.Add(&controls, &TransportUI::OnRightPedalDown);
    right.Released.Add(&controls, &TransportUI::OnRightPedalUp);
}

}  // namespace

void AddVehiclePanel() {
    SceneObject& canvas = kit::AddCanvas("Vehicle Canvas");
    SceneObject& panel = kit::AddBox(canvas, "Vehicle Panel");
    panel.SetActive(false);

    auto& controls = canvas.Add<TransportUI>();
    controls._uiPanel = panel;
    controls._showSound = FindSound("vehicles/enter");
    controls._hideSound = FindSound("vehicles/leave");

    AddPedals(controls);
    // The joystick starts at the same corner as the pedals and overlaps them. Each has a group
    // object of its own, so that one can be shown without the other.
    const kit::Spot stick{ui::kBottomLeft, screen::kVehicleSteering.Position, kJoystickSize};
    controls._joystick = kit::AddJoystick(panel, "Joystick", stick);
    controls._joystickGroup = controls._joystick->Object();

    SceneObject& buttons = kit::AddBox(panel, "Buttons", screen::kVehicleButtons);
    controls._crossButton = kit::AddIconButton(buttons, "Leave Button", "vehicle/leave", {ui::kBottomRight});
    controls._activateButton =
        kit::AddIconButton(buttons, "Fire Button", "vehicle/fire", {ui::kBottomLeft, {}, theme::kLargeButtonSize});

    engine::CreateObject("TransportCameraTracker").Add<Game::Core::TransportCameraTracker>().offset = kCameraOffset;
}

}  // namespace content
