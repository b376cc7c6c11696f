/*
 * Moves the panel by working in the local space of its parent. OnPointerDown stores the gap
 * between the panel's position and the pointer, and OnDrag adds it back, so the panel does not
 * jump when it is grabbed. Without a panel or a canvas the pointer handlers change nothing.
 */
#include "game/shell/widgets/drag_parent_panel.h"

Vec2 DragParentPanel::ClampAnchoredPositionToBounds(const ui::Box& panel, const ui::Box& parent,
                                                    const ui::Box& /*canvasRect*/, Vec2 desiredAnchored) {
    // The panel's own rectangle is taken relative to its pivot. In a parent 800 wide, a panel
    // running from -100 to 100 may have an x from -400 + 100 = -300 to 400 - 100 = 300.
    const engine::Rect own = panel.LocalRect();
    const Vec2 low = parent.Size() * -0.5f - own.Min;
    const Vec2 high = parent.Size() * 0.5f - own.Max;
    return {engine::Clamp(desiredAnchored.x, low.x, high.x), engine::Clamp(desiredAnchored.y, low.y, high.y)};
}

void DragParentPanel::OnReset() {
    if (!_panel) _panel = GetInParent<ui::Box>();
    if (!_canvas) _canvas = GetInParent<ui::Canvas>();
    if (_panel) _panelParent = _panel->ParentBox();
}

std::optional<Vec2> DragParentPanel::PointInParent(const ui::Pointer& pointer) const {
    if (!_panel || !_canvas || !_panelParent) return std::nullopt;
    return _panelParent->ScreenToLocal(pointer.Position);
}

void DragParentPanel::OnPointerDown(ui::Pointer& pointer) {
    if (const std::optional<Vec2> point = PointInParent(pointer)) _pointerOffset = _panel->AnchoredPosition - *point;
}

void DragParentPanel::OnDragBegin(ui::Pointer& /*pointer*/) {
    if (_panel && _canvas && _bringToFrontOnDrag) _panel->Object().SetSiblingIndex(std::numeric_limits<int>::max());
}

void DragParentPanel::OnDrag(ui::Pointer& pointer) {
    const std::optional<Vec2> point = PointInParent(pointer);
    if (!point) return;
    const Vec2 desired = *point + _pointerOffset;
    _panel->AnchoredPosition =
        _clampInsideCanvas ? ClampAnchoredPositionToBounds(*_panel, *_panelParent, _canvas->Box(), desired) : desired;
}
