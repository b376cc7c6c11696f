#include "content/services/services.h"

#include "content/services/events.h"
#include "content/services/overlays.h"
#include "game/services/ads/ad_router.h"
#include "game/services/analytics/analytics_events_controller.h"
#include "game/services/events/event_controller.h"

namespace content {

void DefineServices() {
    DefineTimedEvents();
    DefineEventTiles();
    DefineOverlays();
}

void AddServices() {
    // On a root object of its own, since it takes that along into the next scene.
    engine::CreateObject("AnalyticsEventsController").Add<Game::Analytics::AnalyticsEventsController>();
    engine::CreateObject("EventController").Add<EventController>();
    engine::CreateObject("BannerModel").Add<BannerModel>();
    AddEventWindow();
    AddReviewPrompt();
}

}  // namespace content
