#pragma once

#include "engine/ui/slider.h"

namespace engine::ui {

// Moves its content, a child of the viewport, along one axis: by drag, wheel or scrollbar. The content glides on after
// a drag and springs back from beyond its ends. Content that fits does not move.
class ScrollView : public Element, public DragHandler, public WheelHandler {
public:
    Axis Direction = kVertical;
    Ref<ui::Box> Viewport;
    Ref<ui::Box> Content;
    // Optional; set before the first frame.
    Ref<ui::Scrollbar> Scrollbar;
    bool HasInertia = true;

    // From 0 at the left or bottom to 1 at the right or top.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    // To the left or top, and stops there.
    void ScrollToStart();
    // By as little as shows all of a box inside the content.
    void ScrollIntoView(const ui::Box& box);
    void StopMovement() { _velocity = 0.0f; }

    void OnDragPossible(Pointer& pointer) override;
    void OnDragBegin(Pointer& pointer) override;
    void OnDrag(Pointer& pointer) override;
    void OnDragEnd(Pointer& pointer) override;
    void OnWheel(float notches) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    // How far the content can travel, and how far it is from position 0.
    struct Travel {
        float Range = 0.0f;
        float Offset = 0.0f;

        float Overshoot() const { return Offset - Clamp(Offset, 0.0f, Range); }
    };

    void OnLateFrame() override;
    Travel Measure() const;
    void MoveTo(float offset);
    void Glide(const Travel& travel, float seconds);
    void SyncScrollbar();
    float Along(Vec2 screenPoint) const;

    std::optional<int> _finger;
    // The offset that the content would have with the finger at the viewport's origin.
    float _dragOrigin = 0.0f;
    float _velocity = 0.0f;
    float _previousOffset = 0.0f;
};

}  // namespace engine::ui
