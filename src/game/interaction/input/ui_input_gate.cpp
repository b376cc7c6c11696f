/*
 * Once a frame the gate copies the raw mouse and touch state into its own, noting which presses
 * and fingers began off the interface, and the static queries answer from that copy. Without an
 * instance they pass straight to the engine's input. A query made before OnFrame in a frame still
 * sees the state of the frame before.
 */
#include "game/interaction/input/ui_input_gate.h"

#include "engine/ui/pointer.h"

namespace Input = engine::Input;
using engine::Touch;

std::span<const Touch> UIInputGate::touches() {
    const Ref<UIInputGate> gate = Instance();
    return gate ? gate->_allowedTouches : Input::Touches();
}

// With a gate the index counts the allowed touches, not the raw ones, and at throws when it is out
// of range.
const Touch& UIInputGate::GetTouch(int index) {
    const Ref<UIInputGate> gate = Instance();
    return gate ? gate->_allowedTouches.at(index) : Input::GetTouch(index);
}

bool UIInputGate::IsTouchAllowed(int fingerId) {
    const Ref<UIInputGate> gate = Instance();
    return !gate || std::ranges::count(gate->_allowedFingers, fingerId) > 0;
}

// The flag must hold together with allowed, so a press that began on the interface reports neither
// its start nor its release.
bool UIInputGate::Reports(int button, bool MouseBtn::*flag, bool (*raw)(int)) {
    const Ref<UIInputGate> gate = Instance();
    return gate ? gate->_mb.at(button).allowed && gate->_mb.at(button).*flag : raw(button);
}

bool UIInputGate::GetMouseButton(int button) { return Reports(button, &MouseBtn::active, Input::MouseHeld); }

bool UIInputGate::GetMouseButtonDown(int button) { return Reports(button, &MouseBtn::downEdge, Input::MousePressed); }

bool UIInputGate::GetMouseButtonUp(int button) { return Reports(button, &MouseBtn::upEdge, Input::MouseReleased); }

bool UIInputGate::IsMouseAllowed(int button) { return !Instance() || Instance()->_mb.at(button).allowed; }

float UIInputGate::GetAxis(std::string_view axisName) {
    const Ref<UIInputGate> gate = Instance();
    const bool isMuted = gate && gate->_blockScrollOverUI && axisName == kWheelAxis && IsPointerOverUI();
    return isMuted ? 0.0f : Input::Axis(axisName);
}

bool UIInputGate::IsPointerOverUI() { return ui::IsMouseOverInterface(); }

bool UIInputGate::IsPointerOverUI(int fingerId) { return ui::IsFingerOverInterface(fingerId); }

void UIInputGate::OnFrame() {
    UpdateMouse();
    UpdateTouches();
}

void UIInputGate::UpdateMouse() {
    // With _releaseOnFocusLost, losing focus counts as letting go: a held button gives one upEdge,
    // and if it is still held when focus returns, that is a new press with a new check.
    const bool isListening = _hasFocus || !_releaseOnFocusLost;
    for (int button = 0; button < Input::kMouseButtonCount; ++button) {
        MouseBtn& state = _mb[button];
        const bool pressed = isListening && Input::MouseHeld(button);
        state.downEdge = pressed && !state.prevPressed;
        state.upEdge = state.prevPressed && !pressed;
        state.prevPressed = state.active = pressed;
        if (state.downEdge) state.allowed = !IsPointerOverUI();
        // The release frame is spared so that GetMouseButtonUp can still report it; the frame
        // after clears allowed.
        if (!state.active && !state.upEdge) state.allowed = false;
    }
}

void UIInputGate::UpdateTouches() {
    _allowedTouches.clear();
    for (const Touch& touch : Input::Touches()) {
        // The place is tested only here, so sliding onto or off the interface later changes
        // nothing.
        if (touch.Phase == engine::TouchPhase::Began) {
            std::erase(_allowedFingers, touch.FingerId);
            if (!IsPointerOverUI(touch.FingerId)) _allowedFingers.push_back(touch.FingerId);
        }
        if (IsTouchAllowed(touch.FingerId)) _allowedTouches.push_back(touch);
        // Forgotten only after the touch was copied, so readers still get the lift.
        if (touch.IsLifted()) std::erase(_allowedFingers, touch.FingerId);
    }
}

void UIInputGate::Clear() {
    _mb = {};
    _allowedFingers.clear();
    _allowedTouches.clear();
}

// The pointer leads into the caller's span and is good only as long as that storage is unchanged.
const Touch* FindTouch(std::span<const Touch> touches, int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::FingerId);
    return found == touches.end() ? nullptr : &*found;
}
