#pragma once

#include "engine/core/math.h"

namespace content {

// The open space between the floor, the walls and the ceiling.
inline constexpr engine::Rect kRoom{{-30.0f, -4.0f}, {30.0f, 26.0f}};

// The test hall, with the controller and the window that the blood logic reaches it through.
void AddRoom();

}  // namespace content
