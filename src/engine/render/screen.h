#pragma once

#include "engine/core/math.h"

// The size of the picture, in pixels. A Window keeps it up to date; without one it is 1600x900 until it is set.
namespace engine::Screen {

int Width();
int Height();
Vec2 Size();
// Each at least 1.
void SetSize(int width, int height);

}  // namespace engine::Screen
