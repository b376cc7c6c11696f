#pragma once

#include "engine/ui/button.h"

namespace engine::ui {

// A horizontal slider. The handle travels across its parent's Box, and the fill grows across its own parent's.
class Slider : public Control, public DragHandler {
public:
    Event<float> Changed;
    Ref<ui::Box> Fill;
    Ref<ui::Box> Handle;

    float Min() const { return _min; }
    float Max() const { return _max; }
    // Brings the value inside, without raising Changed.
    void SetRange(float min, float max);
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(Pointer& pointer) override { OnDrag(pointer); }
    void OnDragPossible(Pointer& pointer) override { pointer.UsesDragThreshold = false; }
    void OnDrag(Pointer& pointer) override;

protected:
    void OnEnable() override { SetValueWithoutNotify(_value); }

private:
    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
};

// The handle covers a share of its parent's Box. The value runs from 0 at the left or bottom to 1.
class Scrollbar : public Control, public DragHandler {
public:
    Event<float> Changed;
    Axis Direction = kVertical;
    Ref<ui::Box> Handle;

    float Value() const { return _value; }
    // Not clamped: a scroll view reports its overshoot here.
    void SetValue(float value);
    // Without raising Changed.
    void Show(float value, float handleShare);

    void OnPointerDown(Pointer& pointer) override;
    void OnDragPossible(Pointer& pointer) override { pointer.UsesDragThreshold = false; }
    void OnDrag(Pointer& pointer) override;

protected:
    void OnEnable() override { Show(_value, _handleShare); }

private:
    float _value = 0.0f;
    float _handleShare = 0.2f;
    // From the handle's middle to the finger, as a share of the track.
    float _grabOffset = 0.0f;
};

}  // namespace engine::ui
