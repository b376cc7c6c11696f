#pragma once

#include <string>

#include "game/shell/scene_singleton.h"

enum class ItemType;

// Reports how long the player has played, and how much of the library has been tried.
class AnalyticsEventsController : public SceneSingleton<AnalyticsEventsController> {
public:
    // Empty in a scene without analytics.
    static Ref<AnalyticsEventsController> Instance() { return RecordedInstance(); }

    void TrackItemSpawned(ItemType category, const std::string& itemName);
};
