/*
 * Loads the events, brings their saved countdowns up to date, gives each event its tiles and then
 * ticks about once a second. On a tick, time flows from the store through a working list to the
 * tiles, and back to the store with a fresh stamp. Events and countdowns are matched by title, so
 * events with equal titles share one countdown. The handlers rely on the window and on
 * EventController, which Init fills before it asks for updates.
 */
#include "game/services/events/event_router.h"

#include <limits>

#include "game/services/events/event_controller.h"
#include "game/services/events/event_window.h"
#include "game/shell/loop/update_controller.h"
#include "game/shell/save/sdk_mediator.h"
#include "game/shell/ui_controller.h"
#include "platform/device.h"

namespace {

using std::chrono::seconds;

// OnUpdate takes one whole second off per tick, so the two have to change together.
constexpr float kTickSeconds = 1.0f;

// Clamps instead of letting the cast wrap, so that a very long time can't turn negative and unlock
// an event.
int Saturated(seconds time) {
    return static_cast<int>(
        std::clamp<seconds::rep>(time.count(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CountDown(EventDataTime& countdown, seconds passed) {
    // The subtraction is done in the wider type of seconds, so a countdown at the lowest int stays
    // there. Below zero is normal: 10 left and 25 passed give -15, which counts as run out.
    countdown.Time = Saturated(seconds(countdown.Time) - passed);
}

// Takes off the time since the stamp: 3600 saved ten minutes ago becomes 3000. If the stamp is no
// valid date, the countdown keeps its time, and the Save that follows in Init gives it a new
// stamp.
void CatchUp(EventDataTime& countdown) {
    try {
        const platform::Instant savedAt = platform::ToInstant(TimeConverter::ToDateTime(countdown.SaveTime));
        CountDown(countdown, std::chrono::duration_cast<seconds>(platform::Device().Now() - savedAt));
    } catch (const std::out_of_range& error) {
        Log::Warning("[EventRouter] The saved date of \"{}\" is ignored: {}", countdown.Title, error.what());
    }
}

SaveTime Now() { return TimeConverter::ToSaveTime(platform::Device().LocalNow()); }

// Stamps them, so that the next catch-up counts only the time since.
void Save(std::vector<EventDataTime> countdowns) {
    // The list is a copy, so the caller's entries keep their old stamps.
    for (EventDataTime& countdown : countdowns) countdown.SaveTime = Now();
    SDKMediator::Instance()->SaveEventDataTimes(std::move(countdowns));
}

const engine::Template& TemplateAt(const char* path) { return *Resources::Require<engine::Template>(path); }

}  // namespace

void EventRouter::Init() {
    const std::vector<Ref<EventSO>> events = Resources::LoadAll<EventSO>(EventSO::kFolder);
    Window()->Closed.Add(this, &EventRouter::OnClose);

    // The order matters: catching up needs the old stamps, and Save replaces them. Saving first
    // would lose the time between the runs.
    std::vector<EventDataTime> countdowns = GenerateEventDataTimes(events);
    for (EventDataTime& countdown : countdowns) CatchUp(countdown);
    Save(countdowns);
    _countdowns = countdowns;

    for (const Ref<EventSO>& event : events) CreateTiles(*event, countdowns);
    // Created after the events' tiles, since it belongs at the end of both rows.
    Window()->CreateComingSoon(TemplateAt(kComingSoonViewPath), TemplateAt(kComingSoonSmallButtonPath));
    Window()->CommingSoonSmallButton->Clicked.Add(this, &EventRouter::OnClickEventButton);
    UpdateController::Instance()->Add(this, &EventRouter::OnUpdate);
}

// Adds what the store lacks. The search covers entries added in this loop too, so a repeated title
// gets no second countdown.
std::vector<EventDataTime> EventRouter::GenerateEventDataTimes(std::span<const Ref<EventSO>> events) {
    std::vector<EventDataTime> countdowns = SDKMediator::Instance()->GenerateSaveData().EventDataTimes;
    const std::size_t savedCount = countdowns.size();
    for (const Ref<EventSO>& event : events) {
        if (std::ranges::find(countdowns, event->Title, &EventDataTime::Title) != countdowns.end()) continue;
        // Stamped with the present moment, so the catch-up that follows takes next to nothing off
        // a new countdown.
        countdowns.push_back({event->Title, CalculateSeconds(*event), Now()});
    }
    // The saved ones keep their stamps, since they may not have caught up yet.
    if (countdowns.size() > savedCount) SDKMediator::Instance()->SaveEventDataTimes(countdowns);
    return countdowns;
}

int EventRouter::GetTime(const EventSO& eventData, std::span<const EventDataTime> times) {
    const auto entry = std::ranges::find(times, eventData.Title, &EventDataTime::Title);
    // An event without an entry shows its full length, which fits IsUnlock treating it as locked.
    return entry == times.end() ? CalculateSeconds(eventData) : entry->Time;
}

int EventRouter::CalculateSeconds(const EventSO& eventSo) {
    // 1 hour and 30 minutes give 5400. With both at zero, the new countdown has run out from the
    // start.
    return Saturated(std::chrono::hours(eventSo.Hours) + std::chrono::minutes(eventSo.Minutes));
}

void EventRouter::UpdateTime(const EventSO& eventSo, const EventUiPair& eventUiPair,
                             std::span<const EventDataTime> times) {
    // A saved countdown at zero or below goes this way, so its negative time never reaches the
    // label. It is repeated on every later tick, which only sets the same state again.
    if (EventController::IsUnlock(eventSo, times)) {
        EventWindow::UnlockEvent(eventUiPair);
    } else {
        EventWindow::UpdateTime(eventUiPair, GetTime(eventSo, times));
    }
}

Ref<EventWindow> EventRouter::Window() { return UiController::Instance()->GetWindow<EventWindow>(); }

void EventRouter::CreateTiles(EventSO& event, std::span<const EventDataTime> times) {
    EventUiPair& pair = Window()->CreateEventUi(TemplateAt(kViewPath), TemplateAt(kSmallButtonPath));
    EventWindow::UpdateEvent(pair, event);
    pair.UpdatePulsation(event.Pulsation);
    UpdateTime(event, pair, times);
    // Has to come before the subscription to Changed, whose handler looks the pair up here and
    // uses it unchecked. OnUpdate also finds the tiles through this list.
    EventController::Instance()->Add(event, pair);
    pair.EventSmallButton->Clicked.Add(this, &EventRouter::OnClickEventButton);
    event.Changed.Add(this, &EventRouter::OnUpdateEventData);
}

void EventRouter::OnUpdate() {
    _time += Time::Delta();
    if (_time <= kTickSeconds) return;
    _time = 0.0f;

    // The store is read anew on each tick, so a countdown changed there meanwhile is taken up.
    std::vector<EventDataTime> countdowns = RunningCountdowns();
    for (EventDataTime& countdown : countdowns) CountDown(countdown, seconds(1));
    // Runs after the counting, so an event going from 1 to 0 unlocks in this very tick.
    for (const auto& [event, pair] : EventController::Instance()->ModelsByViews())
        UpdateTime(*event, *pair, countdowns);
    // Copied before the next line moves the list away.
    _countdowns = countdowns;
    Save(std::move(countdowns));
}

// The saved ones. A wiped store (the three-tap reset) restarts nothing in the running game, and locks no event again:
// what it lacks goes on from the last tick.
std::vector<EventDataTime> EventRouter::RunningCountdowns() const {
    std::vector<EventDataTime> countdowns = SDKMediator::Instance()->GenerateSaveData().EventDataTimes;
    // For a title found in both, the store wins: with A at 50 in the store, and A at 60 and B at 0
    // in the last tick, the result is A at 50 and B at 0.
    for (const EventDataTime& running : _countdowns) {
        if (std::ranges::find(countdowns, running.Title, &EventDataTime::Title) == countdowns.end()) {
            countdowns.push_back(running);
        }
    }
    return countdowns;
}

void EventRouter::OnClickEventButton() const { Window()->Open(); }

// The window only reports the click on the cross; the panel starts to close here.
void EventRouter::OnClose() const { Window()->Close(); }

// Restyles a tile pair while the game runs. The countdown stays as it is, so changed hours don't
// affect one already saved.
void EventRouter::OnUpdateEventData(Ref<EventSO> event) const {
    const Ref<EventUiPair> pair = EventController::Instance()->GetEventUi(event);
    EventWindow::UpdateStyle(*pair, *event);
    pair->UpdatePulsation(event->Pulsation);
}
