#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions are pixels from the bottom left.
struct Touch {
    int FingerId = 0;
    Vec2 Position{};
    // Since the last frame.
    Vec2 Delta{};
    TouchPhase Phase = TouchPhase::Began;
    // The mouse wheel made it. The interface ignores such a finger, and it must never count as a tap.
    bool IsMadeUp = false;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

// Letters and digits are their upper-case ASCII codes, so Key{'Q'} is a key as well.
enum class Key { None = 0, Enter = '\r', Escape = 27, Space = ' ', E = 'E', U = 'U' };

// "Space", "Enter", "Escape", a letter or a digit, in any case; None for anything else.
Key KeyNamed(std::string_view name);

// The player's input as of this frame. It is fed through input_feed.h.
namespace Input {

inline constexpr int kMouseButtonCount = 3;

// In order of landing. A finger is listed up to and including the frame in which it lifts.
std::span<const Touch> Touches();
int TouchCount();
// Throws when there is no such touch.
const Touch& GetTouch(int index);

// A finger that lands on an empty screen counts as the mouse, with its left button down, until it lifts.
Vec2 MousePosition();
// 0 is left, 1 right and 2 middle. Pressed and Released hold for one frame.
bool MouseHeld(int button);
bool MousePressed(int button);
bool MouseReleased(int button);
// Notches turned in this frame; positive is away from the player.
float Wheel();
// A finger is on the screen, or the left button is down.
bool PrimaryPointerHeld();

bool KeyHeld(Key key);
bool KeyPressed(Key key);

// "Fire1" is the left mouse button and "Fire2" the right one.
bool ButtonHeld(std::string_view name);
bool ButtonPressed(std::string_view name);
// "Mouse ScrollWheel" gives a tenth for each notch; "Mouse X" and "Mouse Y" a tenth for each pixel moved. Others are 0.
float Axis(std::string_view name);

}  // namespace Input
}  // namespace engine
