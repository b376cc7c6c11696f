#pragma once

#include <vector>

#include "engine/core/state.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

// Turns the frame's touches and the wheel into calls of the handlers in pointer.h.
class PointerSystem : public System {
public:
    // Whether the finger landed on the interface.
    bool Holds(int fingerId) const;

    void DispatchPointers() override;

private:
    struct Press {
        ui::Pointer Pointer;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        bool IsDragging = false;
        bool CanClick = true;
    };

    void Land(const Touch& touch);
    static void Move(Press& press, const Touch& touch);
    static void Lift(Press& press, bool isCanceled);

    std::vector<Press> _presses;
};

}  // namespace engine::ui
