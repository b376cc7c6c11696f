/*
 * Moves the panel by the pointer's position in the parent's space, keeping the offset taken on the
 * press so that the panel does not jump.
 */
#include "game/interaction/recorder/panel/animation_grabber.h"

Ref<ui::Box> AnimationGrabber::PanelParent() const {
    const Ref<ui::Box> parent = _panel->ParentBox();
    return parent ? parent : _panel;
}

void AnimationGrabber::OnPointerDown(ui::Pointer& pointer) {
    if (!_panel) return;
    _isDragging = true;
    if (const auto point = PanelParent()->ScreenToLocal(pointer.Position))
        _dragOffset = _panel->AnchoredPosition - *point;
}

void AnimationGrabber::OnDrag(ui::Pointer& pointer) {
    if (!_isDragging || !_panel) return;
    const std::optional<Vec2> point = PanelParent()->ScreenToLocal(pointer.Position);
    if (!point) return;
    _panel->AnchoredPosition = *point + _dragOffset;
    ClampToParent();
}

void AnimationGrabber::ClampToParent() {
    if (!_panel || !_panel->ParentBox()) return;
    const auto raised = [](float inset) { return std::max(inset, 0.0f); };
    const ui::Insets padding{raised(_padding.Left), raised(_padding.Right), raised(_padding.Top),
                             raised(_padding.Bottom)};
    const engine::Rect room = padding.Shrink(_panel->ParentBox()->LocalRect());
    const engine::Rect panel = _panel->BoundsInParent();
    // The inner step pulls back from the right and top, the outer one then from the left and
    // bottom. With room from 0 to 100, a panel from 90 to 120 moves by -20; one from 10 to 130
    // moves by -10, so its left edge meets 0.
    _panel->AnchoredPosition += glm::max(room.Min - panel.Min, glm::min(room.Max - panel.Max, Vec2{}));
}
