/*
 * Moves the playhead along its track by time while playing and by the pointer while dragged, where
 * a press also pauses it.
 */
#include "game/interaction/recorder/panel/timeline_slider.h"

#include "game/interaction/recorder/panel/recorder_timeline.h"

void TimelineSlider::OnEnable() {
    if (!_panel) _panel = Box().ParentBox();
    if (!_recorderTimeline) _recorderTimeline = GetInParent<RecorderTimeline>();
}

void TimelineSlider::OnFrame() {
    if (State == TimelineState::Play && !_isDragging) MoveTo(Box().AnchoredPosition.x + _speed * Time::Delta());
}

void TimelineSlider::OnPointerDown(ui::Pointer& pointer) {
    // Set before the move, since Clamped reads the state to choose its limit.
    State = TimelineState::Pause;
    _isDragging = true;
    MoveToPixel(pointer.Position);
}

void TimelineSlider::OnDrag(ui::Pointer& pointer) {
    if (_isDragging) MoveToPixel(pointer.Position);
}

void TimelineSlider::MoveToPixel(Vec2 pixel) {
    if (const std::optional<Vec2> point = _panel ? _panel->ScreenToLocal(pixel) : std::nullopt) MoveTo(point->x);
}

// The maximum keeps the end from falling left of _minX on a panel narrower than the offset.
float TimelineSlider::TrackEnd() const { return _panel ? std::max(_minX, _panel->Width() - _maxOffset) : _minX; }

float TimelineSlider::Clamped(float x) const {
    const bool staysInRecording = State == TimelineState::Pause && _recorderTimeline;
    // At 100 units a second, with _minX at 0 and an end of 3 s, a paused x of 450 becomes 300.
    return engine::Clamp(x, _minX,
                         staysInRecording ? _minX + kUnitsPerSecond * _recorderTimeline->EndTime() : TrackEnd());
}
