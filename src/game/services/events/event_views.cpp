/*
 * Writes an event's looks into the tiles' icon and labels, runs the icon's pulse and turns button
 * clicks into the tiles' own events. The pulse is rebuilt whenever a tile is enabled or gets new
 * settings, always from the same resting scale.
 */
#include "game/services/events/event_views.h"

#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace {

using engine::ui::Button;

Ref<Button> ForwardClicks(Component& owner, Event<>& event) {
    const Ref<Button> button = owner.Get<Button>();
    // The event is captured by reference, so it must live as long as its owner; here it is always
    // the owner's own member.
    button->Clicked.Add(&owner, [&event] { event.Raise(); });
    return button;
}

}  // namespace

void AbstractEventView::UpdateIcon(Ref<engine::Sprite> sprite) const { _icon->Sprite = sprite; }

void AbstractEventView::UpdateTitle(std::string_view title) const { _title->SetText(title); }

void AbstractEventView::UpdateTime(std::string_view time) const { _time->SetText(time); }

// Changes the size of the box and not the object's scale, which belongs to the pulse.
void AbstractEventView::UpdateScale(Vec2 size) const { _icon->Box().SetSizeDelta(size); }

void AbstractEventView::UpdatePosition(Vec2 position) const { _icon->Box().AnchoredPosition = position; }

void AbstractEventView::UpdateRotation(float degrees) const { _icon->Object().SetLocalAngle(degrees); }

void AbstractEventView::UpdateColor(Color color) const {
    _title->Color = color;
    _time->Color = color;
}

void AbstractEventView::UpdateUnderlay(Color color) const {
    if (_title) _title->Underlay = color;
    if (_time) _time->Underlay = color;
}

void AbstractEventView::UpdatePulsation(const EventPulsationSettings& settings) {
    _pulsationSettings = settings;
    // An inactive tile only stores the settings; OnEnable starts the pulse later.
    if (IsActiveAndEnabled()) RestartPulse();
}

void AbstractEventView::RestartPulse() {
    // Read once, before the first pulse. A later reading could catch the icon in mid-pulse and
    // make that its resting scale.
    if (!std::exchange(_hasBaseScale, true)) _iconBaseScale = _icon->Object().LocalScale();
    // Stops before the check, so that settings that allow no pulse still end the old one.
    StopPulse();
    if (!CanPulse()) return;
    // The target is a scale in itself, not a factor: from 1 with the defaults, the icon grows to
    // 1.1 in half a second and shrinks back in another.
    _iconPulseTween = engine::TweenScale(_icon->Object(), Vec2(_pulsationSettings->TargetScale),
                                         _pulsationSettings->Duration, engine::Ease::InOutSine);
    _iconPulseTween->Loop = engine::TweenLoop::BackAndForth;
}

void AbstractEventView::StopPulse() {
    if (_iconPulseTween) _iconPulseTween->Kill();
    // Without a measured scale the icon is left alone, as the default of 1 may not be its own.
    if (_hasBaseScale && _icon) _icon->Object().SetLocalScale(_iconBaseScale);
}

bool AbstractEventView::CanPulse() const {
    // A target equal to the resting scale would animate nothing; only x is compared.
    return _pulsationSettings && _pulsationSettings->Duration > 0.0f && _pulsationSettings->TargetScale > 0.0f &&
           !engine::Approximately(_pulsationSettings->TargetScale, _iconBaseScale.x);
}

void EventView::OnCreate() {
    _button = Object().Add<Button>();
    _button->Clicked.Add(this, [this] {
        // The lock is checked at each click, so Unlock needs no new subscription.
        if (!_isLocked) Clicked.Raise();
    });
}

void EventView::Unlock() {
    _isLocked = false;
    if (LockedLook) LockedLook->SetActive(false);
}

void EventSmallButton::OnCreate() { _button = ForwardClicks(*this, Clicked); }

void CommingSoonSmallButton::OnCreate() { _button = ForwardClicks(*this, Clicked); }

void EventCloseButton::OnCreate() { _button = ForwardClicks(*this, Closed); }
