/*
 * Keeps the end of the recording at the furthest time reached while playing, and shows the times
 * and second markers for it. The slider, when there is one, owns both time and state; _state only
 * stands in without it. OnFrame moves the end, EnsureSegments adds the markers that it calls for,
 * and Clear resets this clock together with the recorder's snapshots.
 */
#include "game/interaction/recorder/panel/recorder_timeline.h"

#include "engine/ui/label.h"
#include "game/interaction/recorder/animation_recorder_controller.h"
#include "game/shell/widgets/ui_view.h"

namespace {

// The marker of the next second comes when this much of the present one has passed.
constexpr float kNextSegmentDue = 0.9f;

}  // namespace

// The margin keeps a playhead resting at the end from counting as before it through rounding.
bool RecorderTimeline::IsBeforeEnd() const { return CurrentTime() < _endTime - PlaybackEpsilon; }

void RecorderTimeline::SetState(TimelineState state) {
    _state = state;
    if (_timelineSlider) _timelineSlider->State = state;
    EnsureSegments();
}

void RecorderTimeline::SwitchState() {
    SetState(State() == TimelineState::Play ? TimelineState::Pause : TimelineState::Play);
}

void RecorderTimeline::HideUI() {
    _isHidden = !_isHidden;
    if (!_cachedView) _cachedView = engine::Find<UIView>(Inactive::Include);
    // A view that contains this object is left on, since switching it off would switch this panel
    // off too.
    if (_cachedView && !Object().IsWithin(_cachedView->Object())) _cachedView->Object().SetActive(!_isHidden);
    if (_mainPanel) _mainPanel->SetActive(!_isHidden);
    if (_miniPanel) _miniPanel->SetActive(_isHidden);
}

void RecorderTimeline::Clear() {
    // Zeroed before the pause, because EnsureSegments adds no markers when paused at an end of 0.
    _endTime = 0.0f;
    SetState(TimelineState::Pause);
    if (_timelineSlider) _timelineSlider->SetTime(0.0f);
    for (const Ref<SceneObject>& segment : _createdSegments) engine::Destroy(segment);
    _createdSegments.clear();
    if (const auto recorder = AnimationRecorderController::TryInstance()) recorder->ClearSnapshots();
}

void RecorderTimeline::SetOverwriteConnectedEntities(bool value) {
    if (const auto recorder = AnimationRecorderController::TryInstance())
        recorder->SetOverwriteConnectedEntities(value);
}

void RecorderTimeline::SwitchOverwriteConnectedEntities() {
    if (const auto recorder = AnimationRecorderController::TryInstance()) recorder->SwitchOverwriteConnectedEntities();
}

void RecorderTimeline::OnFrame() {
    if (State() == TimelineState::Play) {
        // A hidden playhead gets no frames of its own.
        if (_isHidden && _timelineSlider && !_timelineSlider->IsActiveAndEnabled()) {
            _timelineSlider->SetTime(CurrentTime() + Time::Delta());
        }
        if (CurrentTime() > _endTime) {
            _endTime = CurrentTime();
            EnsureSegments();
        }
    }
    ShowTimes();
}

void RecorderTimeline::ShowTimes() {
    if (_currentTimeText) _currentTimeText->SetText(fmt::format("{:.2f}", CurrentTime()));
    if (_endTimeText) _endTimeText->SetText(fmt::format("end: {:.2f}", _endTime));
}

void RecorderTimeline::EnsureSegments() {
    if (!_timeSegment || (_endTime <= 0.0f && State() == TimelineState::Pause)) return;
    if (!_timeSegmentParent) _timeSegmentParent = Object();
    // Destroyed markers must not count, or too few would be made.
    engine::EraseDestroyed(_createdSegments);

    const float wholeSeconds = std::floor(_endTime);
    // An end of 2.5 wants 3 markers and one of 2.95 wants 4, so that the next is there before its
    // second begins.
    const int wanted = static_cast<int>(wholeSeconds) + (_endTime - wholeSeconds >= kNextSegmentDue ? 2 : 1);
    while (std::ssize(_createdSegments) < wanted) {
        SceneObject& segment = _timeSegment->Instantiate({.Parent = _timeSegmentParent});
        _createdSegments.emplace_back(segment);
        if (const auto label = segment.GetInChildren<ui::Label>(Inactive::Include)) {
            label->SetText(std::to_string(_createdSegments.size()));
        }
    }
}
