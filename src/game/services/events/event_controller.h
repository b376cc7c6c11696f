#pragma once

#include <span>

#include "game/shell/scene_singleton.h"

class EventSO;
class EventUiPair;
struct EventDataTime;

// Knows the timed events and their tiles, in the order in which they were added. It holds the clock of the ads too.
class EventController : public SceneSingleton<EventController> {
public:
    using Entry = std::pair<Ref<EventSO>, Ref<EventUiPair>>;

    // Seconds towards the next ad on a return to the game.
    float CurrentTime = 0.0f;
    // Raised just before an interstitial is shown.
    Event<> ShownFullscreenAd;

    // An event that is known already keeps its first tiles.
    void Add(Ref<EventSO> eventData, Ref<EventUiPair> eventUiPair);

    const std::vector<Entry>& ModelsByViews() const { return _modelsByViews; }
    std::vector<Ref<EventSO>> EventDatas() const;
    std::vector<Ref<EventUiPair>> EventViews() const;
    // Each is empty when there is no such event.
    Ref<EventUiPair> GetEventUi(Ref<EventSO> eventSo) const;
    Ref<EventSO> GetEventSO(Ref<EventUiPair> eventUiPair) const;
    Ref<EventSO> GetEventByTitle(std::string_view title) const;

    // Whether its countdown has run out. One without a countdown is locked.
    static bool IsUnlock(const EventSO& eventSo, std::span<const EventDataTime> dataTimes);

    void IncreaseTime();

private:
    void OnFocus(bool focused) override { _isApplicationFocused = focused; }
    void OnPause(bool paused) override { _isApplicationFocused = !paused; }

    std::vector<Entry> _modelsByViews;
    bool _isApplicationFocused = true;
};
