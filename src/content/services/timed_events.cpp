/*
 * Turns the table of timed events into one EventSO asset each, defined under the events' folder. A
 * new event takes one more row in the table; the colours, icon placement and pulsation are the
 * same for all of them.
 */
#include "content/services/events.h"

#include "content/ui/theme.h"
#include "engine/render/sprite.h"
#include "game/services/events/event_so.h"

namespace content {
namespace {

struct EventKind {
    // Gives the order.
    const char* asset;
    const char* title;
    const char* icon;
    // A row sets the one it needs and leaves the other at zero: 15 minutes, 2 hours or 24 hours.
    int hours = 0;
    int minutes = 0;
};

constexpr EventKind kEvents[] = {
    {.asset = "01_Supply Drop", .title = "Supply Drop", .icon = "events/supply_drop", .minutes = 15},
    {.asset = "02_Demolition Day", .title = "Demolition Day", .icon = "events/demolition_day", .hours = 2},
    {.asset = "03_Grand Tournament", .title = "Grand Tournament", .icon = "events/grand_tournament", .hours = 24},
};

// Slow and slight: the carousel is always in view, and must not draw the eye from the room.
constexpr EventPulsation kPulse{.CompactView = {.Duration = 1.2f, .TargetScale = 1.06f},
                                .FullView = {.Duration = 0.9f, .TargetScale = 1.04f}};

void Fill(const EventKind& kind, EventSO& event) {
    event.Title = kind.title;
    event.Sprite = engine::LoadIcon(kind.icon);
    event.Hours = kind.hours;
    event.Minutes = kind.minutes;
    // In each of these pairs the small tile's value comes first and the full tile's second.
    event.Position = {kSmallIconPosition, kFullIconPosition};
    event.Scale = {kSmallIconSize, kFullIconSize};
    event.Color = {theme::kText, theme::kText};
    event.Underlay = {theme::kOutline, theme::kOutline};
    event.Pulsation = kPulse;
    event.Notification.Title = kind.title;
}

}  // namespace

void DefineTimedEvents() {
    for (const EventKind& kind : kEvents) {
        // The bound function holds its own copy of the row, so it does not depend on the loop
        // variable.
        Resources::Define<EventSO>(fmt::format("{}/{}", EventSO::kFolder, kind.asset), std::bind_front(Fill, kind));
    }
}

}  // namespace content
