#pragma once

#include "engine/ui/box.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

// A handle that drags a panel about inside its parent, wherever the panel is anchored.
class AnimationGrabber : public Component, public ui::PressHandler, public ui::DragHandler {
public:
    Ref<ui::Box> _panel;
    // Kept free around the panel.
    ui::Insets _padding{.Top = 70.0f};

    // Where the parent is too small, the left and bottom edges win.
    void ClampToParent();

    void OnPointerDown(ui::Pointer& pointer) override;
    void OnDrag(ui::Pointer& pointer) override;
    void OnPointerUp(ui::Pointer& /*pointer*/) override { _isDragging = false; }

private:
    Ref<ui::Box> PanelParent() const;

    bool _isDragging = false;
    Vec2 _dragOffset{};
};
