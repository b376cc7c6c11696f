/*
 * Checks which analytics events are sent for time played and for items spawned. Start stores the
 * earlier progress and then creates the controller, and the recording services collect the events
 * in order. The first test moves time forward by frames, while the second only reports spawns and
 * needs none.
 */
#include <gmock/gmock.h>

#include "game/interaction/items/item_type.h"
#include "game/services/analytics/analytics_events_controller.h"
#include "platform/preferences.h"
#include "support/recording_services.h"
#include "support/scene_test.h"

namespace {

using Game::Analytics::AnalyticsEventsController;
using testing::ElementsAre;

class AnalyticsTest : public SceneTest {
protected:
    AnalyticsEventsController& Start(float totalSeconds, int lastMilestone) {
        system.Install();
        // Both values are stored before the controller is created, so that it begins from them.
        platform::Preferences().SetFloat(AnalyticsEventsController::TotalEngagementKey, totalSeconds);
        platform::Preferences().SetInt(AnalyticsEventsController::LastMilestoneKey, lastMilestone);
        return engine::CreateObject("Analytics").Add<AnalyticsEventsController>();
    }

    RecordingServices system;
};

TEST_F(AnalyticsTest, HalfHoursFollowTheListAndAStallDoesNotCount) {
    // This is 12599 seconds, one short of 210 minutes. The marks at 120, 150 and 180 minutes are
    // overdue and are sent, while 210 must wait.
    Start(210 * 60 - 1, 14);
    RunFrames();
    // Counting these 5 seconds would cross the 210 minutes too early.
    app.RunFrame({.RealSeconds = 5.0f});
    RunFrames();
    EXPECT_THAT(system.events, ElementsAre("engagemnet_120m", "engagemnet_150m", "engagemnet_180m"));
    RunSeconds(1.0f);
    EXPECT_EQ(system.events.back(), "engagemnet_210m");
}

TEST_F(AnalyticsTest, ContentMilestonesCountDistinctItemsAndAreSentOnce) {
    AnalyticsEventsController& analytics = Start(42.7f, -1);
    std::vector<std::size_t> sentAfterEach;
    for (const char* name : {"A", "A", "B", "C", "D"}) {
        for (const ItemType type : kItemTypes) {
            analytics.TrackItemSpawned(type, name);
            sentAfterEach.push_back(system.events.size());
        }
    }
    // The 42.7 seconds played are reported as 42, with the fraction dropped.
    EXPECT_THAT(system.events, ElementsAre("unlocked_content_half engagement=42", "unlocked_content_full engagement=42",
                                           "unlocked_content_full3 engagement=42"));
    const auto spawnsUntil = [&](std::size_t sent) {
        // Finds the first spawn after which that many events had been sent, counted from 1.
        // Repeated items count as spawns here, although they bring no milestone closer.
        return std::ranges::find(sentAfterEach, sent) - sentAfterEach.begin() + 1;
    };
    EXPECT_EQ(spawnsUntil(1), 3);
    EXPECT_EQ(spawnsUntil(2), 6);
    EXPECT_EQ(spawnsUntil(3), 24);
    // D was spawned for this type as well, but the stored list stops at three names.
    EXPECT_EQ(platform::Preferences().GetString("SpawnedItems_Syringes"), "A,B,C");
}

}  // namespace
