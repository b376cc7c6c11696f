/*
 * Turns queued input changes into one frame's state. The InputFeed functions only append to the
 * queue; ReadInput first ends whatever holds for one frame, then applies changes from the front
 * until one answers false. That change and all behind it stay queued for the next frame, so order
 * holds across fingers, buttons and keys. The first real finger also drives the mouse position and
 * the left button.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/input/input_feed.h"

namespace engine {

// The index is not checked here, so callers must pass one from 0 to kCount - 1.
void Switches::Set(int index, bool isDown) {
    if (Held[index] == isDown) return;
    Held[index] = isDown;
    Changed[index] = true;
}

void InputState::ReadInput() {
    // Runs before new changes are applied, so a lifted finger has been listed as such for one
    // frame.
    std::erase_if(Touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    Buttons.Changed.reset();
    Keys.Changed.reset();
    MouseDelta = {};
    Wheel = 0.0f;

    const auto apply = [this](const auto& change) { return Apply(change); };
    while (!Queue.empty() && std::visit(apply, Queue.front())) Queue.pop_front();
}

bool InputState::Apply(const FingerChange& change) {
    const auto touch = std::ranges::find(Touches, change.FingerId, &Touch::FingerId);
    const bool lands = change.Phase == TouchPhase::Began;
    if (touch == Touches.end()) return !lands || Land(change);
    // An id that is still down drops the landing. One that lifted in this frame makes it wait
    // until ReadInput has erased the old touch, which keeps ids unique in the list.
    if (lands) return !touch->IsLifted();
    if (touch->IsLifted()) return true;

    const bool moves = change.Phase == TouchPhase::Moved;
    if (moves && change.Position == touch->Position) return true;
    // Keeps Began visible for a whole frame: a finger that lands and lifts between two frames
    // shows Began in the first and Ended in the second.
    if (touch->Phase == TouchPhase::Began) return false;
    touch->Phase = change.Phase;
    if (moves) {
        // Several moves in one frame add up, and a lift after them keeps their sum in Delta.
        touch->Delta += change.Position - touch->Position;
        touch->Position = change.Position;
    }
    if (_firstFinger == touch->FingerId) MoveMouseWith(*touch);
    return true;
}

bool InputState::Land(const FingerChange& change) {
    // A click that cuts a wheel gesture short must not look like that gesture's third finger.
    if (std::ranges::any_of(Touches, [](const Touch& touch) { return touch.IsMadeUp && touch.IsLifted(); })) {
        return false;
    }
    const auto isRealAndDown = [](const Touch& touch) { return !touch.IsMadeUp && !touch.IsLifted(); };
    const bool isFirst = !change.IsMadeUp && std::ranges::none_of(Touches, isRealAndDown);
    // Pressing now would turn this frame's release of the left button into a press, and nobody
    // would see the release.
    if (isFirst && Buttons.WasReleased(0)) return false;

    Touches.push_back({.FingerId = change.FingerId, .Position = change.Position, .IsMadeUp = change.IsMadeUp});
    if (!isFirst) return true;
    _firstFinger = change.FingerId;
    // The jump to where it lands is no motion.
    MousePosition = change.Position;
    Buttons.Set(0, true);
    return true;
}

// Expects the touch's new phase and position to be set already. A lift leaves the mouse where it
// was.
void InputState::MoveMouseWith(const Touch& touch) {
    if (!touch.IsLifted()) {
        Apply(MouseMotion{touch.Position});
        return;
    }
    Buttons.Set(0, false);
    _firstFinger.reset();
}

bool InputState::Apply(const SwitchChange& change) {
    Switches& group = this->*change.Group;
    const bool exists = change.Index >= 0 && change.Index < Switches::kCount;
    if (!exists || group.Held[change.Index] == change.IsDown) return true;
    // One flip per frame for each switch: a key that goes down and up between frames reads as
    // pressed now and released in the next.
    if (group.Changed[change.Index]) return false;
    group.Set(change.Index, change.IsDown);
    return true;
}

bool InputState::Apply(const MouseMotion& motion) {
    // A press must be seen where it happened, or a quick drag would miss what it starts on.
    if (Buttons.WasPressed(0) && motion.Position != MousePosition) return false;
    MouseDelta += motion.Position - MousePosition;
    MousePosition = motion.Position;
    return true;
}

bool InputState::Apply(const WheelTurn& turn) {
    Wheel += turn.Notches;
    return true;
}

bool InputState::Apply(const FullRelease& /*release*/) {
    if (std::ranges::count(Touches, TouchPhase::Began, &Touch::Phase) > 0) return false;
    for (Touch& touch : Touches) {
        if (!touch.IsLifted()) touch.Phase = TouchPhase::Canceled;
    }
    for (Switches* group : {&Buttons, &Keys}) {
        // Must come before Held is emptied: what was held then counts as changed but not held,
        // which reads as released.
        group->Changed |= group->Held;
        group->Held.reset();
    }
    _firstFinger.reset();
    return true;
}

namespace InputFeed {
namespace {

void Enqueue(const InputState::Change& change) { State<InputState>().Queue.push_back(change); }

}  // namespace

void FingerDown(int fingerId, Vec2 position, bool isMadeUp) {
    Enqueue(InputState::FingerChange{fingerId, TouchPhase::Began, position, isMadeUp});
}

void FingerMove(int fingerId, Vec2 position) {
    Enqueue(InputState::FingerChange{fingerId, TouchPhase::Moved, position});
}

void FingerUp(int fingerId) { Enqueue(InputState::FingerChange{fingerId, TouchPhase::Ended}); }

void FingerCancel(int fingerId) { Enqueue(InputState::FingerChange{fingerId, TouchPhase::Canceled}); }

void MouseMove(Vec2 position) { Enqueue(InputState::MouseMotion{position}); }

void MouseButton(int button, bool isDown) { Enqueue(InputState::SwitchChange{&InputState::Buttons, button, isDown}); }

void Wheel(float notches) { Enqueue(InputState::WheelTurn{notches}); }

void KeyChange(Key key, bool isDown) {
    if (key != Key::None) Enqueue(InputState::SwitchChange{&InputState::Keys, static_cast<int>(key), isDown});
}

void ReleaseAll() { Enqueue(InputState::FullRelease{}); }

}  // namespace InputFeed
}  // namespace engine
