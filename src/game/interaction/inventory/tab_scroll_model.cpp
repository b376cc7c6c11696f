/*
 * Keeps a slider and the position of a tab's content in step. During a drag the slider's value
 * sets the position; otherwise Update works the value out from the position, or eases the content
 * back if it was let go beyond the limit.
 */
#include "game/interaction/inventory/tab_scroll_model.h"

#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "game/interaction/inventory/tabs.h"

namespace {

// In heights of the content.
constexpr float kMaxOverscroll = 1.35f;
constexpr float kEaseBackRate = 5.0f;
constexpr float kSettledDistance = 1.0f;
// The content's position grows without bound as the slider nears its end.
constexpr float kMinRemainder = 0.001f;

}  // namespace

TabScrollModel::TabScrollModel(ui::ScrollView& scrollView, ui::Slider& slider, SliderHandler& handler)
    : _scrollView(scrollView), _slider(slider), _screenSize(engine::Screen::Size()) {
    handler.BeginDrag.Add(this, [this] { _valueAtDragStart = _slider->Value(); });
    handler.Drag.Add(this, &TabScrollModel::OnDrag);
    handler.EndDrag.Add(this, [this] {
        // Emptying it lets Update take over again.
        _valueAtDragStart.reset();
        _isEasingBack = Scrolled() > Limit();
    });
}

void TabScrollModel::Update() {
    if (std::exchange(_screenSize, engine::Screen::Size()) != _screenSize) {
        _scrollView->ScrollToStart();
        // The position at the start becomes the lower bound for the slider's value below.
        _minValue = Scrolled();
    }
    if (_valueAtDragStart) return;

    if (_isEasingBack && Limit() > _minScrollValue) {
        // The target is the value at which ScrollTo lands on Limit(). Content 1000 high has a
        // limit of 700.501 and a target of about 0.572.
        ScrollTo(engine::Lerp(_slider->Value(), 1.0f - _minScrollValue / Limit(), kEaseBackRate * Time::Delta()));
        _isEasingBack = Scrolled() - Limit() > kSettledDistance;
    } else if (const float position = engine::Clamp(Scrolled(), _minValue, ContentHeight()); position > 0.0f) {
        // Position 468 puts the slider at 0, and 936 at 0.5.
        _slider->SetValue(1.0f - _minValue / position);
    }
}

void TabScrollModel::OnDrag(const ui::Pointer& pointer) {
    // A fall in y raises the value, and a drag as long as the slider is high changes it by 1.
    const float dragged = (pointer.PressPosition.y - pointer.Position.y) / _slider->Box().ScreenRect().Size().y;
    const float value = engine::Clamp01(_valueAtDragStart.value_or(0.0f) + dragged);
    // Past the overscroll the value may only fall, so the content can be brought back but not
    // pushed further.
    ScrollTo(Scrolled() > kMaxOverscroll * ContentHeight() ? std::min(value, _slider->Value()) : value);
}

void TabScrollModel::ScrollTo(float value) {
    _slider->SetValue(value);
    // A value of 0.5 gives 598.998; the floor keeps a value of 1 from dividing by zero.
    Scrolled() = _minScrollValue / std::max(1.0f - value, kMinRemainder);
}

float& TabScrollModel::Scrolled() const { return _scrollView->Content->AnchoredPosition.y; }

float TabScrollModel::ContentHeight() const { return _scrollView->Content->Height(); }
