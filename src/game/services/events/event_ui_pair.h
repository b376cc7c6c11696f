/*
 * Passes each change on to both tiles of an event, so that callers needn't know there are two.
 * Shared values such as title and time go through SetBoth, and style records are split by
 * SetHalves. It keeps references to the tiles and no state of its own besides.
 */
#pragma once

#include <array>

#include "game/services/events/event_views.h"

// The two tiles of one event, which are always updated together.
class EventUiPair : public engine::Tracked {
public:
    // The members bear the names of their types, which hides those types inside the class; hence
    // the word class in the declarations.
    EventUiPair(Ref<class EventView> eventView, Ref<class EventSmallButton> eventSmallButton)
        : EventView(eventView), EventSmallButton(eventSmallButton), _views{eventView, eventSmallButton} {}

    const Ref<class EventView> EventView;
    const Ref<class EventSmallButton> EventSmallButton;

    void UpdateTitle(std::string_view title) const { SetBoth(&AbstractEventView::UpdateTitle, title); }
    void UpdateIcon(Ref<engine::Sprite> sprite) const { SetBoth(&AbstractEventView::UpdateIcon, sprite); }
    void UpdateTime(std::string_view time) const { SetBoth(&AbstractEventView::UpdateTime, time); }

    void UnlockEvent() const {
        UpdateTime("Unlocked");
        // Calls the virtual method through its pointer, so EventView lifts its lock, while the
        // small button has only the empty base version and just shows the text.
        SetBoth(&AbstractEventView::Unlock);
    }

    void UpdateScale(const EventScale& scale) const { SetHalves(&AbstractEventView::UpdateScale, scale); }
    void UpdatePosition(const EventPosition& position) const {
        SetHalves(&AbstractEventView::UpdatePosition, position);
    }
    void UpdateRotation(const EventRotation& rotation) const {
        SetHalves(&AbstractEventView::UpdateRotation, rotation);
    }
    void UpdateColor(const EventColor& color) const { SetHalves(&AbstractEventView::UpdateColor, color); }
    void UpdateUnderlay(const EventUnderlay& underlay) const {
        SetHalves(&AbstractEventView::UpdateUnderlay, underlay);
    }

    void UpdatePulsation(const std::optional<EventPulsation>& pulsation) const {
        // No value means no change: tiles that never got settings don't pulse, and others keep
        // theirs.
        if (pulsation) SetHalves(&AbstractEventView::UpdatePulsation, *pulsation);
    }

private:
    void SetBoth(auto setter, const auto&... value) const {
        for (const Ref<AbstractEventView>& view : _views) std::invoke(setter, *view, value...);
    }

    // Works for any record with a FullView and a CompactView of the type the setter takes. A
    // default EventScale sends 262 by 262 to the panel's tile and 100 by 100 to the small one.
    void SetHalves(auto setter, const auto& style) const {
        std::invoke(setter, *EventView, style.FullView);
        std::invoke(setter, *EventSmallButton, style.CompactView);
    }

    std::array<Ref<AbstractEventView>, 2> _views;
};
