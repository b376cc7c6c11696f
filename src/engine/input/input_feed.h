#pragma once

#include "engine/input/input.h"

// Where input comes in, from a window or from a script. Everything takes effect in order at the start of the next
// frame. What would hide an earlier change, such as the lift of a finger that has only just landed, waits one more.
namespace engine::InputFeed {

// Ignored for a finger that is already down; the other three, for one that is not.
void FingerDown(int fingerId, Vec2 position, bool isMadeUp = false);
void FingerMove(int fingerId, Vec2 position);
void FingerUp(int fingerId);
void FingerCancel(int fingerId);

// The mouse alone makes no touches: MouseFingers does that.
void MouseMove(Vec2 position);
void MouseButton(int button, bool isDown);
void Wheel(float notches);

void KeyChange(Key key, bool isDown);

// Cancels every finger and lets go of every button and key.
void ReleaseAll();

}  // namespace engine::InputFeed
