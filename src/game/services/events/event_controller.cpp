/*
 * Keeps each event beside its pair of tiles in one list, and answers lookups by a linear search in
 * which the first match wins. EventDatas and EventViews build new vectors on every call, so
 * changing those leaves the list alone. Apart from the list, it counts focused time and judges
 * from a countdown whether an event is unlocked.
 */
#include "game/services/events/event_controller.h"

#include "game/services/events/event_ui_pair.h"
#include "game/shell/save/save_data.h"

void EventController::Add(Ref<EventSO> eventData, Ref<EventUiPair> eventUiPair) {
    // A second entry for the same event would be out of reach of GetEventUi, which stops at the
    // first match.
    if (!GetEventUi(eventData)) _modelsByViews.emplace_back(eventData, eventUiPair);
}

std::vector<Ref<EventSO>> EventController::EventDatas() const {
    std::vector<Ref<EventSO>> events;
    events.reserve(_modelsByViews.size());
    for (const auto& [event, pair] : _modelsByViews) events.push_back(event);
    return events;
}

std::vector<Ref<EventUiPair>> EventController::EventViews() const {
    std::vector<Ref<EventUiPair>> pairs;
    pairs.reserve(_modelsByViews.size());
    for (const auto& [event, pair] : _modelsByViews) pairs.push_back(pair);
    return pairs;
}

Ref<EventUiPair> EventController::GetEventUi(Ref<EventSO> eventSo) const {
    for (const auto& [event, pair] : _modelsByViews) {
        if (event == eventSo) return pair;
    }
    return {};
}

Ref<EventSO> EventController::GetEventSO(Ref<EventUiPair> eventUiPair) const {
    for (const auto& [event, pair] : _modelsByViews) {
        if (pair == eventUiPair) return event;
    }
    return {};
}

Ref<EventSO> EventController::GetEventByTitle(std::string_view title) const {
    for (const auto& [event, pair] : _modelsByViews) {
        if (event->Title == title) return event;
    }
    return {};
}

bool EventController::IsUnlock(const EventSO& eventSo, std::span<const EventDataTime> dataTimes) {
    // Matched by title: a countdown at 0 or -15 is unlocked, one at 1 is not.
    const auto entry = std::ranges::find(dataTimes, eventSo.Title, &EventDataTime::Title);
    return entry != dataTimes.end() && entry->Time <= 0;
}

void EventController::IncreaseTime() {
    if (_isApplicationFocused) CurrentTime += Time::Delta();
}
