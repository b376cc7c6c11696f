/*
 * Turns one finger's position into a direction and a knob offset; the finger that landed first
 * owns the stick until LetGo.
 */
#include "engine/ui/joystick.h"

namespace engine::ui {

void Joystick::OnPointerDown(Pointer& pointer) {
    if (_finger || !IsInteractable()) return;
    _finger = pointer.FingerId;
    // Tilts at once, without waiting for the finger to move.
    OnDrag(pointer);
}

void Joystick::OnPointerUp(Pointer& pointer) {
    if (_finger == pointer.FingerId) LetGo();
}

void Joystick::OnDrag(Pointer& pointer) {
    const Rect rect = Box().LocalRect();
    const float reach = rect.Extents().x * Reach;
    const std::optional<Vec2> local = Box().ScreenToLocal(pointer.Position);
    if (_finger != pointer.FingerId || !local || reach <= 0.0f) return;

    const Vec2 tilt = ClampLength((*local - rect.Center()) / reach, 1.0f);
    // Inside the dead zone the direction is zero, but the knob still follows the finger.
    _direction = Length(tilt) > DeadZone ? tilt : Vec2();
    if (Knob) Knob->AnchoredPosition = tilt * reach;
}

void Joystick::LetGo() {
    _finger.reset();
    _direction = {};
    if (Knob) Knob->AnchoredPosition = {};
}

}  // namespace engine::ui
