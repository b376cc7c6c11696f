/*
 * Answers the game's questions about input from the shared InputState, which it only reads.
 * Queries by name first turn the name into a mouse button number, then ask the same functions as
 * queries by number; KeyNamed does the like for keys, giving a Key to pass to KeyHeld or
 * KeyPressed.
 */
#include "engine/input/input.h"

#include <cctype>

#include "engine/core/text.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

constexpr float kAxisSensitivity = 0.1f;

const InputState& Current() { return State<InputState>(); }

int MouseButtonNamed(std::string_view name) {
    if (name == "Fire1") return 0;
    return name == "Fire2" ? 1 : -1;
}

}  // namespace

Key KeyNamed(std::string_view name) {
    if (EqualsIgnoringCase(name, "Space")) return Key::Space;
    if (EqualsIgnoringCase(name, "Enter")) return Key::Enter;
    if (EqualsIgnoringCase(name, "Escape")) return Key::Escape;
    if (name.size() != 1) return Key::None;
    // A plain char may be negative, which isalnum and toupper do not accept.
    const auto character = static_cast<unsigned char>(name.front());
    // Both "g" and "G" give the code of 'G', the same value that the event pump reports for that
    // key.
    return std::isalnum(character) ? static_cast<Key>(std::toupper(character)) : Key::None;
}

std::span<const Touch> Input::Touches() { return Current().Touches; }
int Input::TouchCount() { return static_cast<int>(Current().Touches.size()); }
const Touch& Input::GetTouch(int index) { return Current().Touches.at(index); }

Vec2 Input::MousePosition() { return Current().MousePosition; }
bool Input::MouseHeld(int button) { return Current().Buttons.IsHeld(button); }
bool Input::MousePressed(int button) { return Current().Buttons.WasPressed(button); }
bool Input::MouseReleased(int button) { return Current().Buttons.WasReleased(button); }
float Input::Wheel() { return Current().Wheel; }

bool Input::PrimaryPointerHeld() {
    // A touch can be in the list though already lifted, so being listed is not enough. Made-up
    // touches do not count either.
    const auto isDown = [](const Touch& touch) { return !touch.IsLifted() && !touch.IsMadeUp; };
    return MouseHeld(0) || std::ranges::any_of(Touches(), isDown);
}

bool Input::KeyHeld(Key key) { return Current().Keys.IsHeld(static_cast<int>(key)); }
bool Input::KeyPressed(Key key) { return Current().Keys.WasPressed(static_cast<int>(key)); }

bool Input::ButtonHeld(std::string_view name) { return MouseHeld(MouseButtonNamed(name)); }
bool Input::ButtonPressed(std::string_view name) { return MousePressed(MouseButtonNamed(name)); }

// Names must match exactly, case included, unlike those of KeyNamed; an unknown one gives 0. A
// mouse movement of 5 reads as 5 * 0.1 = 0.5.
float Input::Axis(std::string_view name) {
    if (name == "Mouse ScrollWheel") return Wheel() * kAxisSensitivity;
    if (name == "Mouse X") return Current().MouseDelta.x * kAxisSensitivity;
    if (name == "Mouse Y") return Current().MouseDelta.y * kAxisSensitivity;
    return 0.0f;
}

}  // namespace engine
