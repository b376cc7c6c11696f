/*
 * Scrolls by changing the content's AnchoredPosition on one axis. The offset is measured afresh
 * from the two boxes each time, so a new layout cannot leave it stale. Drag, wheel, scrollbar and
 * glide all go through Measure and MoveTo. While a finger drags, OnLateFrame samples the velocity;
 * after its release, the same method glides or springs the content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

constexpr float kUnitsPerNotch = 70.0f;
// The furthest that a finger can pull the content beyond an end.
constexpr float kMaxStretch = 90.0f;
constexpr float kSpringSeconds = 0.08f;
// The share of its speed that a glide has left after a second.
constexpr float kGlideRemainder = 0.05f;
constexpr float kRestSpeed = 4.0f;
constexpr float kRestDistance = 0.05f;
constexpr float kVelocityResponse = 15.0f;

}  // namespace

// A viewport from 0 to 300 with content from -700 to 300 gives a Range of 700 and an Offset of
// 700, which is position 1.
ScrollView::Travel ScrollView::Measure() const {
    if (!Viewport || !Content) return {};
    const Rect view = Viewport->LocalRect();
    const Rect content = Content->BoundsInParent();
    const float excess = content.Size()[Direction] - view.Size()[Direction];
    // Content that fits hangs from the top.
    if (excess <= 0.0f && Direction == kVertical) return {0.0f, view.Max.y - content.Max.y};
    return {std::max(excess, 0.0f), view.Min[Direction] - content.Min[Direction]};
}

// Raising the offset moves the content left or down. Nothing is clamped here, because drags and
// glides may pass the ends.
void ScrollView::MoveTo(float offset) {
    if (Content) Content->AnchoredPosition[Direction] -= offset - Measure().Offset;
}

float ScrollView::ScrollPosition() const {
    const Travel travel = Measure();
    if (travel.Range > 0.0f) return travel.Offset / travel.Range;
    return Direction == kVertical ? 1.0f : 0.0f;
}

void ScrollView::SetScrollPosition(float position) {
    MoveTo(position * Measure().Range);
    StopMovement();
}

void ScrollView::ScrollToStart() { SetScrollPosition(Direction == kVertical ? 1.0f : 0.0f); }

void ScrollView::ScrollIntoView(const ui::Box& box) {
    if (!Viewport) return;
    UpdateCanvases();
    const Rect view = Viewport->LocalRect();
    const Rect item = Viewport->LocalToScreen().Inverse().Bounds(box.ScreenRect());
    // In a view from 0 to 300, a box at 320 to 380 gives a shift of 80 and ends up at 240 to 300.
    // A box already in view gives 0.
    const float shift = std::min(item.Min[Direction] - view.Min[Direction], 0.0f) +
                        std::max(item.Max[Direction] - view.Max[Direction], 0.0f);
    const Travel travel = Measure();
    MoveTo(Clamp(travel.Offset + shift, 0.0f, travel.Range));
    StopMovement();
}

float ScrollView::Along(Vec2 screenPoint) const {
    return Viewport ? Viewport->ScreenToLocal(screenPoint).value_or(Vec2())[Direction] : 0.0f;
}

void ScrollView::OnDragPossible(Pointer& /*pointer*/) { StopMovement(); }

void ScrollView::OnDragBegin(Pointer& pointer) {
    if (_finger || !IsActiveAndEnabled()) return;
    _finger = pointer.FingerId;
    _previousOffset = Measure().Offset;
    // Uses the finger's place before this movement, so the content does not jump by the drag
    // threshold. At offset 200, a finger going from 120 to 132 gives an origin of 320, and OnDrag
    // then wants 188.
    _dragOrigin = _previousOffset + Along(pointer.Position - pointer.Delta);
}

void ScrollView::OnDrag(Pointer& pointer) {
    if (_finger != pointer.FingerId) return;
    const Travel wanted{Measure().Range, _dragOrigin - Along(pointer.Position)};
    if (wanted.Range <= 0.0f) return;
    const float overshoot = wanted.Overshoot();
    // The pull weakens with distance: 180 beyond an end shows as 45, and the result stays below
    // kMaxStretch.
    const float stretch = overshoot * kMaxStretch / (std::abs(overshoot) + 2.0f * kMaxStretch);
    MoveTo(wanted.Offset - overshoot + stretch);
}

void ScrollView::OnDragEnd(Pointer& pointer) {
    if (_finger != pointer.FingerId) return;
    _finger.reset();
    if (!HasInertia) StopMovement();
}

void ScrollView::OnWheel(float notches) {
    const Travel travel = Measure();
    const float towardsStart = Direction == kVertical ? 1.0f : -1.0f;
    MoveTo(Clamp(travel.Offset + notches * towardsStart * kUnitsPerNotch, 0.0f, travel.Range));
    StopMovement();
}

void ScrollView::OnStart() {
    if (Scrollbar) Scrollbar->Changed.Add(this, &ScrollView::SetScrollPosition);
}

// A finger left in _finger would make OnDragBegin refuse later drags.
void ScrollView::OnDisable() {
    _finger.reset();
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0.0f) return;
    const Travel travel = Measure();
    if (_finger) {
        // This runs while the finger rests too, so the velocity dies away and a pause before
        // letting go leaves little glide.
        _velocity = Lerp(_velocity, (travel.Offset - _previousOffset) / seconds, seconds * kVelocityResponse);
        _previousOffset = travel.Offset;
    } else {
        Glide(travel, seconds);
    }
    SyncScrollbar();
}

void ScrollView::Glide(const Travel& travel, float seconds) {
    if (const float overshoot = travel.Overshoot(); std::abs(overshoot) > kRestDistance) {
        const float end = travel.Offset - overshoot;
        MoveTo(travel.Range > 0.0f ? SmoothDamp(travel.Offset, end, _velocity, kSpringSeconds, seconds) : end);
        return;
    }
    // The power keeps the decay independent of the frame rate: 1000 units a second become 50 after
    // one second, in however many steps.
    _velocity *= std::pow(kGlideRemainder, seconds);
    if (std::abs(_velocity) < kRestSpeed) {
        StopMovement();
        return;
    }
    MoveTo(travel.Offset + _velocity * seconds);
}

void ScrollView::SyncScrollbar() {
    if (!Scrollbar || !Viewport) return;
    const float visible = Viewport->Size()[Direction];
    // 300 visible with 700 to travel gives a handle share of 0.3, and content that fits gives 1.
    // Show raises no Changed, so this does not come back through SetScrollPosition.
    if (visible > 0.0f) Scrollbar->Show(ScrollPosition(), visible / (visible + Measure().Range));
}

}  // namespace engine::ui
