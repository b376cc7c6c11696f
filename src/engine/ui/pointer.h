#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

// One finger on the interface, from its landing to its lift. Positions are pixels.
struct Pointer {
    int FingerId = 0;
    Vec2 Position{};
    Vec2 PressPosition{};
    // Since the last frame.
    Vec2 Delta{};
    // Cleared in OnDragPossible, the drag starts with the first movement.
    bool UsesDragThreshold = true;
};

// A component takes part by deriving from any of these. Each kind of event goes to the nearest object, from the Graphic
// under the landing finger upward, that has an enabled handler of that kind, and stays with it for the finger's life.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(Pointer& /*pointer*/) {}
    // Wherever the finger lifts; also when it is canceled, or another object takes it for a drag.
    virtual void OnPointerUp(Pointer& /*pointer*/) {}
    // After OnPointerUp, when the finger lifted over the same object and did not drag anything far.
    virtual void OnPointerClick(Pointer& /*pointer*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // As the finger lands.
    virtual void OnDragPossible(Pointer& /*pointer*/) {}
    // The first OnDrag follows at once.
    virtual void OnDragBegin(Pointer& /*pointer*/) {}
    virtual void OnDrag(Pointer& /*pointer*/) {}
    // Also reaches an object that was hidden during the drag.
    virtual void OnDragEnd(Pointer& /*pointer*/) {}
    // In place of OnDragEnd, when the system took the finger away.
    virtual void OnDragCancel(Pointer& pointer) { OnDragEnd(pointer); }
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

// Hands a drag event, such as &DragHandler::OnDrag, to the nearest ancestor that handles drags.
void ForwardToParents(const SceneObject& from, void (DragHandler::*event)(Pointer&), Pointer& pointer);

// The object of the topmost Graphic that a finger at this pixel would land on; empty when it would reach the room.
Ref<SceneObject> HitTest(Vec2 screenPoint);
bool IsMouseOverInterface();
// Where that finger is in this frame. False for one that is not on the screen, or is made up.
bool IsFingerOverInterface(int fingerId);

}  // namespace engine::ui
