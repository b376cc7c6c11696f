#pragma once

#include <optional>

#include "game/prelude.h"

// The one pointer of the demonstration scenes: the mouse, or the finger that counts as it.
namespace ScenePointer {

bool IsOverInterface();
Vec2 WorldPoint();
bool IsHeld();
// Where it is, while it is down and not over the interface.
std::optional<Vec2> HeldPoint();
// It went down in this frame.
bool WasPressed();

}  // namespace ScenePointer
