/*
 * Creates the events' tiles, owns their pairs and puts an event's data on them. Tiles for the
 * panel and for the small row are always made together. The panel's signals are passed on, so that
 * listeners deal with the window alone.
 */
#include "game/services/events/event_window.h"

#include <chrono>

void EventWindow::Init() {
    // Only reports the click; whoever listens has to call Close.
    _eventPanel->Cross()->Closed.Add(this, [this] { Closed.Raise(); });
    _eventPanel->Opened.Add(this, [this] { Opened.Raise(); });
}

EventUiPair& EventWindow::CreateEventUi(const engine::Template& view, const engine::Template& smallButton) {
    const auto full = view.Instantiate({.Parent = _eventPanel->Content()}).Get<EventView>();
    const auto small = smallButton.Instantiate({.Parent = _smallContent}).Get<EventSmallButton>();
    // Each pair is allocated on its own, so the returned reference stays valid when the vector
    // grows.
    return *_pairs.emplace_back(std::make_unique<EventUiPair>(full, small));
}

void EventWindow::CreateComingSoon(const engine::Template& view, const engine::Template& smallButton) {
    // The leading colons reach the type, since the member of the same name hides it here.
    CommingSoonView = view.Instantiate({.Parent = _eventPanel->Content()}).Get<::CommingSoonView>();
    CommingSoonSmallButton = smallButton.Instantiate({.Parent = _smallContent}).Get<::CommingSoonSmallButton>();
}

void EventWindow::UpdateEvent(const EventUiPair& pair, const EventSO& event) {
    UpdateStyle(pair, event);
    pair.UpdateTitle(event.Title);
}

void EventWindow::UpdateStyle(const EventUiPair& pair, const EventSO& event) {
    UpdateSprite(pair, event.Sprite);
    UpdatePosition(pair, event.Position);
    UpdateScale(pair, event.Scale);
    UpdateRotation(pair, event.Rotation);
    UpdateColor(pair, event.Color);
    UpdateUnderlay(pair, event.Underlay);
}

std::string EventWindow::ConvertTime(int seconds) {
    // 90000 gives "25:00:00". The parts carry no sign, so -5 would read like 5; callers should
    // pass zero or more.
    const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
    return fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}
