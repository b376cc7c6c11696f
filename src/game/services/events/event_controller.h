#pragma once

#include "game/shell/scene_singleton.h"

// Holds the timed events and the clock of the ads.
class EventController : public SceneSingleton<EventController> {
public:
    // Raised just before an interstitial is shown.
    Event<> ShownFullscreenAd;
};
