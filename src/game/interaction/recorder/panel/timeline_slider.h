#pragma once

#include "engine/ui/box.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

class RecorderTimeline;

enum class TimelineState { Play, Pause };

// The playhead, whose place on its track is the recorder's clock. It runs to the right in Play; a finger pauses it and
// drags it over what has been recorded. The track's pivot and the playhead's anchor are both at the track's left edge.
class TimelineSlider : public ui::Element, public ui::PressHandler, public ui::DragHandler {
public:
    static constexpr float kUnitsPerSecond = 100.0f;

    TimelineState State = TimelineState::Pause;
    // The track and the timeline; those above it when not set.
    Ref<ui::Box> _panel;
    Ref<RecorderTimeline> _recorderTimeline;
    float _speed = kUnitsPerSecond;
    // Where time 0 is, and how much of the track's right end stays free.
    float _minX = 40.0f;
    float _maxOffset = 60.0f;

    float CurrentTime() const { return TimeAt(Clamped(Box().AnchoredPosition.x)); }
    void SetTime(float time) { MoveTo(_minX + kUnitsPerSecond * time); }
    // The longest recording that the track has room for.
    float MaxTime() const { return TimeAt(TrackEnd()); }
    // How wide a track must be to have room for a recording that long.
    float TrackWidthFor(float seconds) const { return _minX + kUnitsPerSecond * seconds + _maxOffset; }

    void OnPointerDown(ui::Pointer& pointer) override;
    void OnDragPossible(ui::Pointer& pointer) override { pointer.UsesDragThreshold = false; }
    void OnDrag(ui::Pointer& pointer) override;
    void OnPointerUp(ui::Pointer& /*pointer*/) override { _isDragging = false; }

protected:
    void OnEnable() override;
    void OnDisable() override { _isDragging = false; }

private:
    void OnFrame() override;

    float TimeAt(float x) const { return (x - _minX) / kUnitsPerSecond; }
    float TrackEnd() const;
    float Clamped(float x) const;
    void MoveTo(float x) { Box().AnchoredPosition.x = Clamped(x); }
    void MoveToPixel(Vec2 pixel);

    bool _isDragging = false;
};
