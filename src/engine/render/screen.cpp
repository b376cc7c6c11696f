/*
 * Holds the size as engine state that each getter reads afresh, and keeps both sides above 0, so
 * that dividing by it is defined.
 */
#include "engine/render/screen.h"

#include "engine/core/state.h"

namespace engine::Screen {
namespace {

struct Extent {
    int width = 1600;
    int height = 900;
};

}  // namespace

int Width() { return State<Extent>().width; }
int Height() { return State<Extent>().height; }
Vec2 Size() { return Vec2(Width(), Height()); }
void SetSize(int width, int height) { State<Extent>() = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace engine::Screen
