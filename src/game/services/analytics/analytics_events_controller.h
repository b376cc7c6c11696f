#pragma once

#include <string>

#include "game/services/analytics/event_analytics_provider.h"
#include "game/shell/scene_singleton.h"

enum class ItemType;

namespace Game::Analytics {

// Reports how long the player has played over all runs, and how much of the library has been tried. Each milestone is
// sent once for an installation. Survives scene changes.
class AnalyticsEventsController : public SceneSingleton<AnalyticsEventsController> {
public:
    static constexpr const char* TotalEngagementKey = "Analytics_TotalEngagementSeconds";
    static constexpr const char* LastMilestoneKey = "Analytics_LastMilestoneIndex";
    static constexpr const char* ExtraMilestonesSentKey = "Analytics_ExtraMilestonesSent";

    // Empty in a scene without analytics.
    static Ref<AnalyticsEventsController> Instance() { return RecordedInstance(); }

    void TrackItemSpawned(ItemType category, const std::string& itemName);
    void LogEvent(const std::string& eventName);

private:
    // In minutes.
    static constexpr int _milestones[] = {1, 2, 3, 4, 5, 7, 10, 15, 20, 25, 30, 40, 50, 60, 90, 120};

    void OnCreateInstance() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveTotal(); }

    double TotalSeconds() const { return _totalEngagementTimeAtStart + _sessionEngagementTime; }
    void SaveTotal() const;
    void CheckEngagementMilestones();
    void SendEngagement(int minutes, const char* counterKey, int counter);
    void CheckContentMilestones();
    void SendContentEventOnce(const std::string& eventName);

    // A float would drift by minutes once it holds a few hours of frames.
    double _sessionEngagementTime = 0.0;
    float _totalEngagementTimeAtStart = 0.0f;
    int _lastMilestoneIndex = -1;
    int _extraMilestonesSent = 0;
    std::vector<std::unique_ptr<IEventAnalyticsProvider>> _providers;
};

}  // namespace Game::Analytics
