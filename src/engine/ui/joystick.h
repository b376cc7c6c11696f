#pragma once

#include "engine/ui/button.h"

namespace engine::ui {

// An on-screen stick: the knob follows one finger within the circle of the Box, and springs back when it lifts.
class Joystick : public Control, public DragHandler {
public:
    // Anchored at the centre.
    Ref<ui::Box> Knob;
    // Shares of the Box's radius.
    float Reach = 0.6f;
    float DeadZone = 0.05f;

    // No longer than 1.
    Vec2 Direction() const { return _direction; }

    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    void OnDragPossible(Pointer& pointer) override { pointer.UsesDragThreshold = false; }
    void OnDrag(Pointer& pointer) override;

protected:
    void OnDisable() override { LetGo(); }

private:
    void LetGo();

    std::optional<int> _finger;
    Vec2 _direction{};
};

}  // namespace engine::ui
