/*
 * Follows each finger that lands on a Graphic until it lifts, and calls the handlers chosen at its
 * landing. Land resolves the press and drag objects once and stores them in a Press; Move and Lift
 * work from that record, so sliding over other objects does not change who is told. A finger that
 * landed on nothing, or is made up, has no Press, and its later touches are skipped. The wheel
 * keeps no record and goes to what is under the mouse.
 */
#include "engine/ui/pointer_system.h"

#include <utility>

#include "engine/render/screen.h"
#include "engine/ui/canvas_system.h"

namespace engine::ui {
namespace {

// A share of the screen's height: ten pixels at 900.
constexpr float kDragThreshold = 1.0f / 90.0f;

template <typename Handler>
bool IsEnabled(const Ref<Handler>& handler) {
    const Ref<Component> component = handler.template As<Component>();
    return component && component->IsEnabled();
}

template <typename Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->GetAll<Handler>(), IsEnabled<Handler>)) object = object->Parent();
    return object;
}

template <typename Handler, typename Parameter, typename Argument>
void Send(Ref<SceneObject> object, void (Handler::*event)(Parameter), Argument&& argument) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetAll<Handler>()) {
        // Tested just before the call, so a handler that an earlier one has disabled is passed
        // over.
        if (!IsEnabled(handler)) continue;
        Handler& target = *handler;
        Guard(typeid(target), [&] { (target.*event)(argument); });
    }
}

}  // namespace

bool PointerSystem::Holds(int fingerId) const {
    return std::ranges::any_of(_presses, [fingerId](const Press& press) { return press.Pointer.FingerId == fingerId; });
}

void PointerSystem::DispatchPointers() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            if (!touch.IsMadeUp) Land(touch);
            continue;
        }
        const auto press = std::ranges::find(_presses, touch.FingerId, [](auto& p) { return p.Pointer.FingerId; });
        if (press == _presses.end()) continue;
        // Movement goes out before the lift, so a finger that does both in one frame is judged at
        // its last position.
        if (touch.Position != press->Pointer.Position) Move(*press, touch);
        if (touch.IsLifted()) {
            Lift(*press, touch.Phase == TouchPhase::Canceled);
            _presses.erase(press);
        }
    }
    if (const float notches = Input::Wheel(); notches != 0.0f) {
        Send(NearestWith<WheelHandler>(HitTest(Input::MousePosition())), &WheelHandler::OnWheel, notches);
    }
}

void PointerSystem::Land(const Touch& touch) {
    const Ref<SceneObject> hit = HitTest(touch.Position);
    if (!hit) return;
    // Recorded even when nothing above the hit handles presses or drags, so that Holds still
    // reports the finger.
    Press& press = _presses.emplace_back();
    press.Pointer = {.FingerId = touch.FingerId, .Position = touch.Position, .PressPosition = touch.Position};
    press.Pressed = NearestWith<PressHandler>(hit);
    press.Dragged = NearestWith<DragHandler>(hit);
    Send(press.Pressed, &PressHandler::OnPointerDown, press.Pointer);
    Send(press.Dragged, &DragHandler::OnDragPossible, press.Pointer);
}

void PointerSystem::Move(Press& press, const Touch& touch) {
    Pointer& pointer = press.Pointer;
    pointer.Position = touch.Position;
    pointer.Delta = touch.Delta;
    // Without a drag handler CanClick stays true: such a press clicks after any distance, provided
    // it lifts over the same object.
    if (!press.Dragged) return;

    // The straight distance from the landing point; on a screen 1080 high it must exceed 12
    // pixels. Coming back does not restore CanClick.
    const bool isFar = Distance(pointer.Position, pointer.PressPosition) > kDragThreshold * Screen::Size().y;
    if (isFar) press.CanClick = false;
    if (!press.IsDragging) {
        if (!isFar && pointer.UsesDragThreshold) return;
        press.IsDragging = true;
        // Emptying Pressed as it is sent leaves Lift nothing to release again or to click. An
        // object that handles both kinds keeps its press until the lift.
        if (press.Pressed != press.Dragged) Send(std::exchange(press.Pressed, {}), &PressHandler::OnPointerUp, pointer);
        Send(press.Dragged, &DragHandler::OnDragBegin, pointer);
    }
    Send(press.Dragged, &DragHandler::OnDrag, pointer);
}

void PointerSystem::Lift(Press& press, bool isCanceled) {
    Pointer& pointer = press.Pointer;
    // Decided before OnPointerUp, whose handlers may hide or move what is under the finger.
    // Handler objects are compared, not Graphics, so lifting over another child of the same button
    // still clicks.
    const bool clicks = !isCanceled && press.CanClick && press.Pressed &&
                        NearestWith<PressHandler>(HitTest(pointer.Position)) == press.Pressed;
    Send(press.Pressed, &PressHandler::OnPointerUp, pointer);
    if (clicks) Send(press.Pressed, &PressHandler::OnPointerClick, pointer);
    if (!press.IsDragging) return;
    Send(press.Dragged, isCanceled ? &DragHandler::OnDragCancel : &DragHandler::OnDragEnd, pointer);
}

void ForwardToParents(const SceneObject& from, void (DragHandler::*event)(Pointer&), Pointer& pointer) {
    Send(NearestWith<DragHandler>(from.Parent()), event, pointer);
}

Ref<SceneObject> HitTest(Vec2 screenPoint) { return State<CanvasSystem>().HitTest(screenPoint); }

bool IsMouseOverInterface() { return HitTest(Input::MousePosition()) != nullptr; }

bool IsFingerOverInterface(int fingerId) {
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find(touches, fingerId, &Touch::FingerId);
    if (touch == touches.end() || touch->IsMadeUp) return false;
    // What it landed on counts, even if that has hidden itself since.
    if (touch->Phase == TouchPhase::Began) return State<PointerSystem>().Holds(fingerId);
    return HitTest(touch->Position) != nullptr;
}

}  // namespace engine::ui
