/*
 * Translates mouse events into finger changes queued on InputFeed. Press, Move and Release drive
 * the pointer finger; Wheel only sets a target number of notches, and Step eases towards it and
 * moves the made-up fingers. A gesture keeps its kind from Begin to End, and both Press and
 * Release end it first.
 */
#include "engine/input/mouse_fingers.h"

#include "engine/input/input_feed.h"

namespace engine {
namespace {

constexpr int kLeadingFinger = MouseFingers::kPointerFinger + 1;
constexpr int kOppositeFinger = MouseFingers::kPointerFinger + 2;

constexpr float kRadius = 100.0f;
constexpr float kSpreadPerNotch = 1.15f;
// Far more than the camera's whole range. It keeps a free-spinning wheel from closing the pinch to nothing.
constexpr float kMaxPinchNotches = 40.0f;
constexpr float kDegreesPerNotch = 15.0f;
// After one notch the eased value goes 0.35, 0.58 and so on, closing 35% of the gap each step.
constexpr float kEasePerFrame = 0.35f;
// Long enough for the ease to arrive, and for a turned body to catch up with its finger.
constexpr int kLingerFrames = 20;

}  // namespace

void MouseFingers::Move(Vec2 position) {
    _position = position;
    if (_isPressed) InputFeed::FingerMove(kPointerFinger, position);
}

void MouseFingers::Press(bool isOverInterface) {
    if (_isPressed) return;
    // Its cancels must be queued ahead of the new finger's landing.
    End();
    _isPressed = true;
    _isPressOnInterface = isOverInterface;
    InputFeed::FingerDown(kPointerFinger, _position);
}

void MouseFingers::Release() {
    if (!_isPressed) return;
    End();
    _isPressed = false;
    InputFeed::FingerUp(kPointerFinger);
}

void MouseFingers::Wheel(float notches, bool isOverInterface) {
    // During a press, the place where it began decides, even if the pointer has since moved on or
    // off the interface.
    if (notches == 0.0f || (_isPressed ? _isPressOnInterface : isOverInterface)) return;
    if (_gesture == Gesture::None) Begin(_isPressed ? Gesture::Turn : Gesture::Pinch);
    _targetNotches += notches;
    if (_gesture == Gesture::Pinch) _targetNotches = Clamp(_targetNotches, -kMaxPinchNotches, kMaxPinchNotches);
    _framesSinceWheel = 0;
}

void MouseFingers::Step() {
    if (_gesture == Gesture::None) return;
    if (++_framesSinceWheel > kLingerFrames) {
        End();
        return;
    }
    _notches = Lerp(_notches, _targetNotches, kEasePerFrame);
    InputFeed::FingerMove(kLeadingFinger, _position + Offset());
    if (_gesture == Gesture::Pinch) InputFeed::FingerMove(kOppositeFinger, _position - Offset());
}

void MouseFingers::Reset() {
    _isPressed = false;
    _gesture = Gesture::None;
}

void MouseFingers::Begin(Gesture gesture) {
    _gesture = gesture;
    _notches = _targetNotches = 0.0f;
    InputFeed::FingerDown(kLeadingFinger, _position + Offset(), true);
    // Offset reads the gesture and notches set above; at zero notches each finger starts 100
    // pixels from the pointer.
    if (gesture == Gesture::Pinch) InputFeed::FingerDown(kOppositeFinger, _position - Offset(), true);
}

void MouseFingers::End() {
    if (_gesture == Gesture::None) return;
    InputFeed::FingerCancel(kLeadingFinger);
    // A turn has no opposite finger; InputState drops a cancel for a finger that is not down.
    InputFeed::FingerCancel(kOppositeFinger);
    _gesture = Gesture::None;
}

Vec2 MouseFingers::Offset() const {
    if (_gesture == Gesture::Turn) return DirectionOf(_notches * kDegreesPerNotch) * kRadius;
    // Two notches put each finger 100 * 1.15² = 132.25 pixels from the pointer, and negative
    // notches bring them closer.
    return kRight * (kRadius * std::pow(kSpreadPerNotch, _notches));
}

}  // namespace engine
