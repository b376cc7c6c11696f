#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

// A handle by which the player drags a panel. The panel stays inside its parent, at whose centre it must be anchored.
class DragParentPanel : public Component, public ui::PressHandler, public ui::DragHandler {
public:
    // The nearest ones at or above the handle, when not set.
    Ref<ui::Box> _panel;
    Ref<ui::Canvas> _canvas;
    bool _bringToFrontOnDrag = true;
    bool _clampInsideCanvas = true;

    static Vec2 ClampAnchoredPositionToBounds(const ui::Box& panel, const ui::Box& parent, const ui::Box& canvasRect,
                                              Vec2 desiredAnchored);

    void OnReset() override;
    void OnPointerDown(ui::Pointer& pointer) override;
    void OnDragBegin(ui::Pointer& pointer) override;
    void OnDrag(ui::Pointer& pointer) override;

protected:
    void OnCreate() override { OnReset(); }

private:
    std::optional<Vec2> PointInParent(const ui::Pointer& pointer) const;

    Ref<ui::Box> _panelParent;
    Vec2 _pointerOffset{};
};
