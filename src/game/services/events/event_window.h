#pragma once

#include "game/services/events/event_panel.h"
#include "game/services/events/event_ui_pair.h"
#include "game/shell/window.h"

// Holds the events' tiles: the row of small ones and the panel of full ones.
class EventWindow : public AbstractWindowUi {
public:
    Ref<SceneObject> _smallContent;
    Ref<EventPanel> _eventPanel;
    // Set by CreateComingSoon.
    Ref<class CommingSoonView> CommingSoonView;
    Ref<class CommingSoonSmallButton> CommingSoonSmallButton;

    Event<> Opened;
    // The cross was clicked.
    Event<> Closed;

    void Init() override;

    // The pair belongs to the window.
    EventUiPair& CreateEventUi(const engine::Template& view, const engine::Template& smallButton);
    void CreateComingSoon(const engine::Template& view, const engine::Template& smallButton);

    // All of an event's looks but the pulse.
    static void UpdateEvent(const EventUiPair& pair, const EventSO& event);
    // The same without the title.
    static void UpdateStyle(const EventUiPair& pair, const EventSO& event);
    static void UpdateSprite(const EventUiPair& pair, Ref<engine::Sprite> sprite) { pair.UpdateIcon(sprite); }
    static void UpdatePosition(const EventUiPair& pair, const EventPosition& value) { pair.UpdatePosition(value); }
    static void UpdateScale(const EventUiPair& pair, const EventScale& value) { pair.UpdateScale(value); }
    static void UpdateRotation(const EventUiPair& pair, const EventRotation& value) { pair.UpdateRotation(value); }
    static void UpdateColor(const EventUiPair& pair, const EventColor& value) { pair.UpdateColor(value); }
    static void UpdateUnderlay(const EventUiPair& pair, const EventUnderlay& value) { pair.UpdateUnderlay(value); }
    static void UnlockEvent(const EventUiPair& pair) { pair.UnlockEvent(); }
    static void UpdateTime(const EventUiPair& pair, int seconds) { pair.UpdateTime(ConvertTime(seconds)); }
    // 3725 reads "1:02:05". Hours are not wrapped into days.
    static std::string ConvertTime(int seconds);

    void Open() const { _eventPanel->Open(); }
    void Close() const { _eventPanel->Close(); }
    void OpenImmediate() const { _eventPanel->OpenImmediate(); }
    void CloseImmediate() const { _eventPanel->CloseImmediate(); }

private:
    std::vector<std::unique_ptr<EventUiPair>> _pairs;
};
