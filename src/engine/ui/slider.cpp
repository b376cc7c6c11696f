/*
 * Turns a press or drag on a track into a value, and shows a value by moving anchors. ShareOfTrack
 * maps the finger to a share of the track, the control converts that to its value, and Span places
 * the handle or fill. Each control has one method that stores and draws silently; SetValue calls
 * it first and then raises Changed, so listeners find the new value in place.
 */
#include "engine/ui/slider.h"

namespace engine::ui {
namespace {

// Where the finger is along a track, from 0 to 1 and beyond.
std::optional<float> ShareOfTrack(const Box& track, Axis axis, Vec2 screenPoint) {
    const Rect rect = track.LocalRect();
    const std::optional<Vec2> local = track.ScreenToLocal(screenPoint);
    if (!local || rect.Size()[axis] <= 0.0f) return std::nullopt;
    return ((*local)[axis] - rect.Min[axis]) / rect.Size()[axis];
}

const Box& TrackOf(const Element& control, Ref<Box> handle) {
    const Ref<Box> track = handle ? handle->ParentBox() : nullptr;
    return track ? *track : control.Box();
}

void Span(Ref<Box> box, Axis axis, float from, float to) {
    if (!box) return;
    Vec2 min = box->AnchorMin();
    Vec2 max = box->AnchorMax();
    min[axis] = from;
    max[axis] = to;
    box->SetAnchors(min, max);
}

}  // namespace

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValueWithoutNotify(_value);
}

void Slider::SetValue(float value) {
    const float previous = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pushing on past an end raises nothing.
    if (_value != previous) Changed.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    if (IsFinite(value)) _value = Clamp(value, _min, _max);
    const float share = InverseLerp(_min, _max, _value);
    Span(Fill, kHorizontal, 0.0f, share);
    Span(Handle, kHorizontal, share, share);
}

void Slider::OnDrag(Pointer& pointer) {
    const std::optional<float> share = ShareOfTrack(TrackOf(*this, Handle), kHorizontal, pointer.Position);
    if (share && IsInteractable()) SetValue(Lerp(_min, _max, *share));
}

void Scrollbar::SetValue(float value) {
    if (value == _value || !IsFinite(value)) return;
    Show(value, _handleShare);
    Changed.Raise(value);
}

void Scrollbar::Show(float value, float handleShare) {
    _value = value;
    _handleShare = Clamp01(handleShare);
    // The handle's start runs over what the handle leaves free: value 0.5 with share 0.2 covers
    // 0.4 to 0.6. An overshoot stays in _value but is drawn at the end.
    const float start = Clamp01(value) * (1.0f - _handleShare);
    Span(Handle, Direction, start, start + _handleShare);
}

void Scrollbar::OnPointerDown(Pointer& pointer) {
    const std::optional<float> share = ShareOfTrack(TrackOf(*this, Handle), Direction, pointer.Position);
    if (!share) return;
    const float middle = Clamp01(_value) * (1.0f - _handleShare) + _handleShare * 0.5f;
    const bool isOnHandle = std::abs(*share - middle) <= _handleShare * 0.5f;
    // With that handle, a press at 0.55 keeps an offset of 0.05 and the handle stays put. A press
    // at 0.8 misses it, so it centres on the finger, for a value of 0.875.
    _grabOffset = isOnHandle ? *share - middle : 0.0f;
    OnDrag(pointer);
}

void Scrollbar::OnDrag(Pointer& pointer) {
    const std::optional<float> share = ShareOfTrack(TrackOf(*this, Handle), Direction, pointer.Position);
    // A handle as long as the track has no room to move, and would make the divisor below zero or
    // less.
    if (!share || _handleShare >= 1.0f || !IsInteractable()) return;
    SetValue(Clamp01((*share - _grabOffset - _handleShare * 0.5f) / (1.0f - _handleShare)));
}

}  // namespace engine::ui
