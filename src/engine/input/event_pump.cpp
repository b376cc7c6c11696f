/*
 * Translates SDL events into calls on InputFeed and a WindowEvents report. Pump drains the queue,
 * handing each event to the window, key, finger or mouse code, and steps _mouseFingers once at the
 * end. Mouse events feed both InputFeed and _mouseFingers, while real touches go to InputFeed
 * alone. SDL measures y from the top; positions are flipped to run from the bottom before they are
 * passed on.
 */
#include "engine/input/event_pump.h"

#include <SDL.h>

#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

Key KeyOf(const SDL_Keysym& symbol) {
    if (symbol.sym == SDLK_SPACE) return Key::Space;
    if (symbol.sym == SDLK_RETURN) return Key::Enter;
    if (symbol.sym == SDLK_ESCAPE) return Key::Escape;
    if (symbol.sym >= SDLK_0 && symbol.sym <= SDLK_9) return static_cast<Key>(symbol.sym);
    // Key values for digits and letters are their ASCII codes, letters in upper case: SDLK_c is 2
    // past SDLK_a and gives 'A' + 2 = 'C'.
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return static_cast<Key>('A' + (symbol.sym - SDLK_a));
    // A layout without Latin letters goes by the key's place.
    const bool isLetter = symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
    return isLetter ? static_cast<Key>('A' + (symbol.scancode - SDL_SCANCODE_A)) : Key::None;
}

int ButtonOf(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) return 0;
    // SDL numbers the middle button before the right one; here right is 1 and middle is 2.
    if (event.button == SDL_BUTTON_RIGHT) return 1;
    return event.button == SDL_BUTTON_MIDDLE ? 2 : -1;
}

void HandleKey(const SDL_KeyboardEvent& event, WindowEvents& report) {
    if (event.repeat) return;
    const bool isDown = event.type == SDL_KEYDOWN;
    // Flipped rather than set, so two presses within one pump cancel out.
    if (isDown && event.keysym.sym == SDLK_F11) report.FullscreenToggled = !report.FullscreenToggled;
    InputFeed::KeyChange(KeyOf(event.keysym), isDown);
}

}  // namespace

WindowEvents EventPump::Pump(Vec2 pixelsPerPoint) {
    WindowEvents report;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: report.Quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: report.Paused = true; break;
            case SDL_APP_DIDENTERFOREGROUND: report.Paused = false; break;
            case SDL_WINDOWEVENT: HandleWindow(event, report); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: HandleKey(event.key, report); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(event); break;
            default: HandleMouse(event, pixelsPerPoint);
        }
    }
    _mouseFingers.Step();
    return report;
}

void EventPump::HandleWindow(const SDL_Event& event, WindowEvents& report) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: report.Focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            report.Focused = false;
            // The releases of held keys may go to another window from now on, so they are not
            // waited for.
            ReleaseAll();
            break;
        case SDL_WINDOWEVENT_MINIMIZED: report.Paused = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: report.Paused = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: report.Resized = true; break;
        default: break;
    }
}

// The mouse events that the system makes from touches are left out: those fingers are counted already.
void EventPump::HandleMouse(const SDL_Event& event, Vec2 pixelsPerPoint) {
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) {
        MoveMouse(Vec2(event.motion.x, event.motion.y), pixelsPerPoint);
    } else if ((isDown || event.type == SDL_MOUSEBUTTONUP) && event.button.which != SDL_TOUCH_MOUSEID) {
        // Moves first, so that the button change and the hit test below use the position of this
        // event, not that of the last motion.
        MoveMouse(Vec2(event.button.x, event.button.y), pixelsPerPoint);
        InputFeed::MouseButton(ButtonOf(event.button), isDown);
        if (event.button.button != SDL_BUTTON_LEFT) return;
        isDown ? _mouseFingers.Press(ui::HitTest(_mousePosition) != nullptr) : _mouseFingers.Release();
    } else if (event.type == SDL_MOUSEWHEEL && event.wheel.which != SDL_TOUCH_MOUSEID) {
        InputFeed::Wheel(event.wheel.preciseY);
        _mouseFingers.Wheel(event.wheel.preciseY, ui::HitTest(_mousePosition) != nullptr);
    }
}

void EventPump::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // The types above DIRECT are touchpads. An unknown device has a type below it and is let
    // through as a touchscreen.
    const bool isTouchpad = SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (finger.touchId == SDL_MOUSE_TOUCHID || isTouchpad) return;

    const std::optional<NativeFinger> native = NativeFinger(finger.touchId, finger.fingerId);
    // Finger coordinates run from 0 to 1: y = 0.25 on a screen 800 high gives (1 - 0.25) * 800 =
    // 600.
    const Vec2 position = Vec2(finger.x, 1.0f - finger.y) * Screen::Size();
    auto slot = std::ranges::find(_fingers, native);
    if (slot == _fingers.end()) {
        // A finger still down when ReleaseAll cleared the list is unknown here; its moves and its
        // lift are ignored until it touches anew.
        if (event.type != SDL_FINGERDOWN) return;
        // The first free place is used before the list grows: with fingers 0 and 1 down, lifting 0
        // and touching again gives id 0.
        slot = std::ranges::find_if(_fingers, [](const auto& taken) { return !taken; });
        if (slot == _fingers.end()) slot = _fingers.emplace(slot);
        *slot = native;
    }

    const auto id = static_cast<int>(slot - _fingers.begin());
    // A lift passes through FingerMove too, so its final position is reported before FingerUp.
    event.type == SDL_FINGERDOWN ? InputFeed::FingerDown(id, position) : InputFeed::FingerMove(id, position);
    if (event.type == SDL_FINGERUP) {
        InputFeed::FingerUp(id);
        // Emptied, not erased: erasing would shift the later fingers and change their ids while
        // they are down.
        slot->reset();
    }
}

void EventPump::MoveMouse(Vec2 points, Vec2 pixelsPerPoint) {
    // With 2 pixels per point and a screen 1200 high, the point (100, 50) becomes pixel (200, 100)
    // and then position (200, 1100).
    const Vec2 pixels = points * pixelsPerPoint;
    _mousePosition = {pixels.x, Screen::Size().y - pixels.y};
    InputFeed::MouseMove(_mousePosition);
    _mouseFingers.Move(_mousePosition);
}

void EventPump::ReleaseAll() {
    InputFeed::ReleaseAll();
    _mouseFingers.Reset();
    _fingers.clear();
}

}  // namespace engine
