#include "game/interaction/recorder/panel/timeline_slider.h"

#include "game/interaction/recorder/panel/recorder_timeline.h"

void TimelineSlider::OnEnable() {
    if (!_panel) _panel = Box().ParentBox();
    if (!_recorderTimeline) _recorderTimeline = GetInParent<RecorderTimeline>();
}

void TimelineSlider::OnFrame() {
    if (_fingerPosition) {
        // The track may have scrolled under a finger that stands still.
        if (State == TimelineState::Pause) MoveToPixel(*_fingerPosition);
    } else if (State == TimelineState::Play) {
        MoveTo(Box().AnchoredPosition.x + _speed * Time::Delta());
    }
}

void TimelineSlider::OnPointerDown(ui::Pointer& pointer) {
    State = TimelineState::Pause;
    MoveToPixel(pointer.Position);
}

void TimelineSlider::OnDrag(ui::Pointer& pointer) {
    if (IsDragging()) MoveToPixel(pointer.Position);
}

void TimelineSlider::MoveToPixel(Vec2 pixel) {
    _fingerPosition = pixel;
    if (const std::optional<Vec2> point = _panel ? _panel->ScreenToLocal(pixel) : std::nullopt) MoveTo(point->x);
}

float TimelineSlider::TrackEnd() const { return _panel ? std::max(_minX, _panel->Width() - _maxOffset) : _minX; }

float TimelineSlider::Clamped(float x) const {
    const bool staysInRecording = State == TimelineState::Pause && _recorderTimeline;
    return engine::Clamp(x, _minX,
                         staysInRecording ? _minX + kUnitsPerSecond * _recorderTimeline->EndTime() : TrackEnd());
}
