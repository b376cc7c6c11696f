#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/mouse_fingers.h"

union SDL_Event;

namespace engine {

// What happened to the window since the last pump. Focus and pause give the latest state, when it was reported.
struct WindowEvents {
    bool Quit = false;
    std::optional<bool> Focused;
    std::optional<bool> Paused;
    bool Resized = false;
    // F11. The Window acts on it by itself.
    bool FullscreenToggled = false;
};

// Empties the system's event queue into InputFeed. Needs a Window; call Pump once before each frame of the game.
class EventPump {
public:
    // Takes the Window's PixelsPerPoint.
    WindowEvents Pump(Vec2 pixelsPerPoint = {1.0f, 1.0f});

private:
    // A device and one of its fingers.
    using NativeFinger = std::pair<std::int64_t, std::int64_t>;

    void HandleWindow(const SDL_Event& event, WindowEvents& report);
    void HandleMouse(const SDL_Event& event, Vec2 pixelsPerPoint);
    void HandleFinger(const SDL_Event& event);
    void MoveMouse(Vec2 points, Vec2 pixelsPerPoint);
    void ReleaseAll();

    MouseFingers _mouseFingers;
    Vec2 _mousePosition{};
    // A finger's id is its place here, so ids stay small.
    std::vector<std::optional<NativeFinger>> _fingers;
};

}  // namespace engine
