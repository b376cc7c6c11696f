#pragma once

#include <optional>

#include "game/prelude.h"

namespace engine::ui {
class ScrollView;
class Slider;
struct Pointer;
}  // namespace engine::ui

class SliderHandler;

// Scrolls a tab by the handle of a slider, for a tab that has one in place of a scrollbar.
class TabScrollModel : public engine::Tracked {
public:
    TabScrollModel(ui::ScrollView& scrollView, ui::Slider& slider, SliderHandler& handler);

    // Once a frame.
    void Update();

private:
    void OnDrag(const ui::Pointer& pointer);
    void ScrollTo(float value);
    float& Scrolled() const;
    float ContentHeight() const;
    float Limit() const { return ContentHeight() - _minScrollValue; }

    Ref<ui::ScrollView> _scrollView;
    Ref<ui::Slider> _slider;
    float _minScrollValue = 299.499f;
    float _minValue = 468.0f;
    std::optional<float> _valueAtDragStart;
    bool _isEasingBack = false;
    Vec2 _screenSize;
};
