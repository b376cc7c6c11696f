#pragma once

#include <span>

#include "game/shell/router.h"
#include "game/shell/save/save_data.h"

class EventSO;
class EventUiPair;
class EventWindow;

// Builds the events' tiles and runs their countdowns: in game time while the game runs, and by the calendar between
// runs.
class EventRouter : public IRouter {
public:
    static constexpr const char* kViewPath = "Ui/Event View";
    static constexpr const char* kSmallButtonPath = "Ui/Event Small Button";
    static constexpr const char* kComingSoonViewPath = "Ui/Comming Soon View";
    static constexpr const char* kComingSoonSmallButtonPath = "Ui/Coming Soon Small Button";

    void Init() override;

    // The saved countdowns, and one at full length for each event that has none.
    static std::vector<EventDataTime> GenerateEventDataTimes(std::span<const Ref<EventSO>> events);
    static int GetTime(const EventSO& eventData, std::span<const EventDataTime> times);
    static int CalculateSeconds(const EventSO& eventSo);
    static void UpdateTime(const EventSO& eventSo, const EventUiPair& eventUiPair,
                           std::span<const EventDataTime> times);

private:
    static Ref<EventWindow> Window();

    void CreateTiles(EventSO& event, std::span<const EventDataTime> times);
    void OnUpdate();
    std::vector<EventDataTime> RunningCountdowns() const;
    void OnClickEventButton() const;
    void OnClose() const;
    void OnUpdateEventData(Ref<EventSO> event) const;

    // Towards the next tick.
    float _time = 0.0f;
    // As the last tick saved them.
    std::vector<EventDataTime> _countdowns;
};
