#pragma once

#include <vector>

#include "game/interaction/recorder/panel/timeline_slider.h"

namespace engine::ui {
class Label;
}

class UIView;

// The recorder's clock and controls. The playhead tells the time and the state; the furthest that it has come is the
// end of the recording. Every reference is optional.
class RecorderTimeline : public Component {
public:
    Ref<TimelineSlider> _timelineSlider;
    Ref<ui::Label> _currentTimeText;
    Ref<ui::Label> _endTimeText;
    // The marker of one second, with a label in it, and where the markers go.
    Ref<engine::Template> _timeSegment;
    Ref<SceneObject> _timeSegmentParent;
    // The whole panel, and what is left of it while the interface is hidden.
    Ref<SceneObject> _mainPanel;
    Ref<SceneObject> _miniPanel;

    float CurrentTime() const { return _timelineSlider ? _timelineSlider->CurrentTime() : 0.0f; }
    float EndTime() const { return _endTime; }
    bool IsBeforeEnd() const;
    TimelineState State() const { return _timelineSlider ? _timelineSlider->State : _state; }
    void SetState(TimelineState state);
    void SwitchState();

    // Hides the game's interface and the main panel, or brings them back.
    void HideUI();
    bool IsHidden() const { return _isHidden; }
    // Back to the start, with nothing recorded.
    void Clear();

    static void SetOverwriteConnectedEntities(bool value);
    static void SwitchOverwriteConnectedEntities();

    void OnEnable() override { EnsureSegments(); }

private:
    void OnFrame() override;
    void EnsureSegments();
    void ShowTimes();

    float _endTime = 0.0f;
    TimelineState _state = TimelineState::Pause;
    Ref<UIView> _cachedView;
    bool _isHidden = false;
    std::vector<Ref<SceneObject>> _createdSegments;
};
