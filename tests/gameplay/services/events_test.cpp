/*
 * Plays the real game to check that event countdowns outlive restarts, damaged saves and a reset,
 * set alarms while the player is away, and unlock tiles in the panel behind the carousel. Tests
 * write countdowns through SDKMediator, then read the result from its save data and from the
 * tiles' labels. Play() starts the game when none is running, so whatever follows Quit() meets a
 * new run with the old data folder.
 */
#include <limits>

#include "engine/ui/ui.h"
#include "game/services/carousel/swipe_menu.h"
#include "game/services/events/event_controller.h"
#include "game/services/events/event_ui_pair.h"
#include "game/shell/save/sdk_mediator.h"
#include "gameplay/services/services_test.h"
#include "platform/device.h"

namespace {

using namespace std::chrono_literals;

class EventsTest : public ServicesTest {
protected:
    std::vector<EventDataTime> Countdowns() {
        Play();
        return SDKMediator::Instance()->GenerateSaveData().EventDataTimes;
    }

    void RestartWith(std::vector<EventDataTime> countdowns) {
        // Saved while the old run still stands, so that the next one starts from these countdowns.
        SDKMediator::Instance()->SaveEventDataTimes(std::move(countdowns));
        Quit();
        Play();
    }

    void RestartAfter(std::chrono::seconds closedFor) {
        std::vector<EventDataTime> countdowns = Countdowns();
        for (EventDataTime& countdown : countdowns) {
            // Backdating the save gives the next start that much time to catch up on, with no need
            // to wait for it.
            countdown.SaveTime = TimeConverter::ToSaveTime(platform::ToLocal(platform::SystemNow() - closedFor));
        }
        RestartWith(countdowns);
    }

    static EventUiPair& Tiles(int index) { return *EventController::Instance()->EventViews().at(index); }
    static SceneObject& Page(int index) { return engine::Find<SwipeMenu>()->content->Child(index); }
    static Vec2 CenterOf(const SceneObject& object) { return object.Get<engine::ui::Box>()->ScreenRect().Center(); }

    void ExpectSettledOn(int index) {
        Play().Wait(1.5f);
        EXPECT_NEAR(CenterOf(Page(index)).x, CenterOf(*engine::FindObject("Event Carousel")).x, 1.0f) << index;
        for (int page = 0; page < 4; ++page) EXPECT_NEAR(Page(page).LocalScale().x, page == index ? 1.0f : 0.8f, 0.01f);
    }
};

// The wall clock is real between runs, and a busy machine takes its time to start one.
constexpr int kSlack = 30;

TEST_F(EventsTest, ACountdownSurvivesARestartCatchesUpOnceAndUnlocksBothTiles) {
    Play();
    EXPECT_EQ(Tiles(0).EventSmallButton->_time->Text(), "0:15:00");
    EXPECT_EQ(Tiles(2).EventView->_time->Text(), "24:00:00");
    Play().Wait(2.5f);
    EXPECT_EQ(Tiles(1).EventSmallButton->_time->Text(), "1:59:58");

    RestartAfter(10min);
    // Two whole ticks in 2.5 seconds leave 898 of 900, and ten minutes away leave 298. Catching up
    // again at the next start would give about -302, far outside the slack.
    EXPECT_NEAR(Countdowns()[0].Time, 298, kSlack);
    Quit();
    EXPECT_NEAR(Countdowns()[0].Time, 298, kSlack);

    std::vector<EventDataTime> countdowns = Countdowns();
    // The running game takes up the saved value without a restart, so one tick brings 1 to 0 and
    // unlocks the event.
    countdowns[0].Time = 1;
    SDKMediator::Instance()->SaveEventDataTimes(countdowns);
    Play().Wait(1.1f);
    EXPECT_EQ(Tiles(0).EventSmallButton->_time->Text(), "Unlocked");
    EXPECT_EQ(Tiles(0).EventView->_time->Text(), "Unlocked");

    Play().TapUi(Page(0));
    Play().Wait(0.5f);
    Play().TapUi(Tiles(1).EventView->Object());
    EXPECT_EQ(Logged("OnClickEventView"), 0);
    Play().TapUi(Tiles(0).EventView->Object());
    EXPECT_EQ(Logged("OnClickEventView"), 1);
}

TEST_F(EventsTest, DamagedAndMissingCountdownsAreMended) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    const std::vector<EventDataTime> saved = Countdowns();
    // Month 13 makes the first date unusable, so no absence is subtracted and 500 stays. The
    // second, saved in year 1, has over 60 billion seconds to subtract, which must stop at the
    // lowest int and not wrap round. The third is left out and gets its full 86,400 seconds.
    RestartWith({{saved[0].Title, 500, {2024, 13, 1}}, {saved[1].Title, kLowest + 1, {1, 1, 1}}});
    EXPECT_EQ(Logged("Month must be between 1 and 12"), 1);
    EXPECT_EQ(Countdowns()[0].Time, 500);
    EXPECT_EQ(Countdowns().at(2).Time, 86'400);
    Play().Wait(1.1f);
    EXPECT_EQ(Countdowns()[1].Time, kLowest);
}

TEST_F(EventsTest, TheThreeTapResetLocksNoEventAndRestartsNoCountdownOfTheRunningGame) {
    std::vector<EventDataTime> countdowns = Countdowns();
    countdowns[0].Time = 1;
    // Stays between 60 and 99 during the test, as the label's format below needs: 98 left reads
    // 0:01:38.
    countdowns[1].Time = 100;
    SDKMediator::Instance()->SaveEventDataTimes(countdowns);
    Play().Wait(1.1f);
    ASSERT_EQ(Tiles(0).EventView->_time->Text(), "Unlocked");

    for (int tap = 0; tap < 3; ++tap) Play().TapUi("Life Tab Button");
    ASSERT_FALSE(SDKMediator::Instance()->GenerateSaveData().IsEducationShown) << "the store was wiped";
    Play().Wait(1.1f);
    EXPECT_EQ(Tiles(0).EventView->_time->Text(), "Unlocked");
    EXPECT_EQ(Tiles(0).EventSmallButton->_time->Text(), "Unlocked");
    // at() throws if the entry is gone, so the wiped store must hold the running countdowns again
    // by now.
    EXPECT_LE(Countdowns().at(0).Time, 0);
    const int left = Countdowns().at(1).Time;
    EXPECT_LT(left, 100);
    EXPECT_EQ(Tiles(1).EventSmallButton->_time->Text(), fmt::format("0:01:{:02}", left - 60));
}

TEST_F(EventsTest, RunningCountdownsHaveAlarmsWhileThePlayerIsAway) {
    RestartAfter(1h);
    system.alarms.clear();
    Play().Engine().SetFocused(false);
    Play().Engine().SetPaused(true);
    // An hour away uses up the first event's 15 minutes, so the first alarm belongs to the second
    // event, with about 3,600 of its 7,200 seconds left.
    ASSERT_EQ(system.alarms.size(), 2U);
    EXPECT_EQ(system.alarms[0].Broadcast.Extras["title"], "Demolition Day");
    EXPECT_EQ(system.alarms[0].Broadcast.Extras["message"], "You unlocked new event!");
    const std::int64_t now = platform::MillisecondsSince1970(platform::Device().Now());
    EXPECT_EQ(system.alarms[0].TriggerTime - now, Countdowns()[1].Time * 1000);

    Play().Engine().SetPaused(false);
    EXPECT_TRUE(system.alarms.empty());
    Quit();
    EXPECT_EQ(system.alarms.size(), 2U);
}

TEST_F(EventsTest, TheCarouselPagesByArrowDragAndClick) {
    Play().TapUi("Previous Event Button");
    ExpectSettledOn(0);
    Play().TapUi("Next Event Button");
    // Tapped while the page still slides, so it does not count: the carousel ends on page 1, not
    // 2.
    Play().TapUi("Next Event Button");
    ExpectSettledOn(1);

    const Vec2 middle = CenterOf(Page(1));
    const Vec2 step = CenterOf(Page(2)) - middle;
    Play().DownAtPixel(0, middle);
    // Dragging by 0.8 of the distance between pages turns one page, and must not pass for a click
    // that opens the panel.
    Play().MoveToPixel(0, middle - step * 0.8f, 0.3f);
    Play().Up(0);
    ExpectSettledOn(2);
    EXPECT_FALSE(IsShown("Event Panel"));

    // With page 2 in the middle, this point lies on page 3. A press without movement both turns to
    // that page and opens the panel, which is then closed.
    Play().DownAtPixel(0, middle + step * 0.7f);
    Play().Up(0);
    ExpectSettledOn(3);
    Play().TapUi("Close Events Button");
    Play().Wait(0.3f);
    EXPECT_FALSE(IsShown("Event Panel"));
}

}  // namespace
