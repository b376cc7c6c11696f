/*
 * Checks how return alarms and push messages turn into requests to the Android system, with
 * RecordingServices standing in for the device. Each case describes a device by API level,
 * permissions and failing methods, installs it through Use, runs the code under test and then
 * reads what was recorded. The alarm tests need no running router. The push tests first go through
 * StartPush, because messages are handled after a delayed start.
 */
#include <gmock/gmock.h>

#include "game/services/notifications/push_notification_router.h"
#include "game/services/notifications/return_notification_scheduler.h"
#include "game/shell/loop/coroutine_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/push.h"
#include "platform/service.h"
#include "support/recording_services.h"
#include "support/scene_test.h"

namespace {

using enum platform::AlarmMethod;
using platform::AlarmMethod;
using testing::ElementsAre;

// Answers the dependency check with Available, so the router's start does not depend on the
// machine that runs the tests.
class ReadyPush : public platform::PushClient {
    platform::DependencyStatus CheckDependencies() const override { return platform::DependencyStatus::Available; }
};

class NotificationsTest : public SceneTest {
protected:
    void SetUp() override {
        engine::CreateObject("Host").Add<CoroutineController>();
        platform::Install<platform::PushClient, ReadyPush>();
    }

    void Use(RecordingServices wanted) {
        // Assigning the whole object also replaces the lists recorded so far, so the counts of one
        // case do not run into the next.
        system = std::move(wanted);
        system.Install();
    }

    void StartPush() {
        // Exit comes first so that a loop can call this for each case without piling a second
        // start on a running router. On the first call it therefore reaches a router that has not
        // been initialised.
        router.Exit();
        router.Init();
        // Runs past the delayed start; a message raised earlier would find nobody listening.
        RunSeconds(2.1f);
    }

    RecordingServices system;
    PushNotificationRouter router;
};

TEST_F(NotificationsTest, TheAlarmIsAsExactAsTheSystemAllows) {
    // Each device is paired with the alarm methods that succeed on it; a failing method is not
    // recorded. The exact alarm switch matters from level 31: at 30 with the switch off the exact
    // method is still used, at 31 it gives way to SetAndAllowWhileIdle. The same fallback follows
    // a failure at 31, while a failure at 30 leaves nothing scheduled.
    const std::pair<RecordingServices, std::vector<AlarmMethod>> cases[] = {
        {{.apiLevel = 18}, {Set}},
        {{.apiLevel = 19}, {SetExact}},
        {{.apiLevel = 22}, {SetExact}},
        {{.apiLevel = 23}, {SetExactAndAllowWhileIdle}},
        {{.apiLevel = 30, .allowsExactAlarms = false}, {SetExactAndAllowWhileIdle}},
        {{.apiLevel = 30, .failingMethods = {SetExactAndAllowWhileIdle}}, {}},
        {{.apiLevel = 31}, {SetExactAndAllowWhileIdle}},
        {{.apiLevel = 31, .allowsExactAlarms = false}, {SetAndAllowWhileIdle}},
        {{.apiLevel = 31, .failingMethods = {SetExactAndAllowWhileIdle}}, {SetAndAllowWhileIdle}},
        {{.apiLevel = 31, .failingMethods = {SetExactAndAllowWhileIdle, SetAndAllowWhileIdle}}, {}},
    };
    constexpr int kThirtyDays = 2'592'000;
    for (const auto& [wanted, methods] : cases) {
        SCOPED_TRACE(wanted.apiLevel);
        Use(wanted);
        // The preferences outlive a case, so a time stored by the previous device would answer
        // HasKey for one where scheduling failed.
        platform::Preferences().DeleteAll();
        ReturnNotificationScheduler().ScheduleReturnNotification(kThirtyDays, "Title", "Message");
        EXPECT_EQ(system.alarmMethods, methods);
        EXPECT_EQ(platform::Preferences().HasKey("last_scheduled_notification_time"), !methods.empty());
        for (const platform::Alarm& alarm : system.alarms) {
            // 2,592,000 seconds are 2,592,000,000 milliseconds, which is more than a signed 32-bit
            // integer holds (2,147,483,647), so the product has to be formed in 64 bits.
            EXPECT_EQ(alarm.TriggerTime - platform::MillisecondsSince1970(platform::Device().Now()), 2'592'000'000);
        }
    }
}

TEST_F(NotificationsTest, TheExactAlarmSettingsOpenOnlyWhereTheyAreNeeded) {
    for (const auto& [level, isAllowed] : {std::pair{30, false}, {31, true}, {31, false}}) {
        // Looks at the round before this one, since Use clears the record. The last round, level
        // 31 without the right, is examined after the loop.
        EXPECT_TRUE(system.requests.empty());
        Use({.apiLevel = level, .allowsExactAlarms = isAllowed});
        RequestExactAlarmPermission().Request();
    }
    EXPECT_THAT(system.requests,
                ElementsAre("android.settings.REQUEST_SCHEDULE_EXACT_ALARM package:com.dralwick.quorb.vintle"));
}

TEST_F(NotificationsTest, PermissionAndChannelFollowTheApiLevel) {
    struct Case {
        int level;
        bool hasPermission;
        std::size_t requests, channels, notifications;
    };
    // Channels appear from level 26 and the permission request at 33. Without the permission at
    // 33, one request goes out, no channel is made and the message is not shown. At 25 the message
    // is posted with an empty channel id.
    for (const Case& each : {Case{25, false, 0, 0, 1},
                             {26, false, 0, 1, 1},
                             {32, false, 0, 1, 1},
                             {33, false, 1, 0, 0},
                             {33, true, 0, 1, 1}}) {
        SCOPED_TRACE(each.level);
        Use({.apiLevel = each.level, .hasPermission = each.hasPermission});
        StartPush();
        platform::Push().MessageReceived.Raise({.Data = {{"body", "Hello"}}});
        EXPECT_EQ(system.requests.size(), each.requests);
        EXPECT_EQ(system.channels.size(), each.channels);
        ASSERT_EQ(system.notifications.size(), each.notifications);
        for (const auto& posted : system.notifications) EXPECT_EQ(posted.ChannelId.empty(), each.channels == 0);
    }
}

TEST_F(NotificationsTest, AMessageGivesItsTextsFromWhereverItHasThem) {
    // The notification part wins over the data part, even when it is empty: it is then posted with
    // the game's name as title and no text. In the data, body goes before message, and a title
    // alone posts nothing.
    const std::pair<platform::PushMessage, std::string> cases[] = {
        {{.Notification = {{"News", "Hello"}}, .Data = {{"body", "ignored"}}}, "News: Hello"},
        {{.Notification = platform::PushNotification()}, "Quorb Vintle: "},
        {{.Data = {{"title", "News"}, {"body", "Hello"}, {"message", "ignored"}}}, "News: Hello"},
        {{.Data = {{"message", "Hello"}}}, "Quorb Vintle: Hello"},
        {{.Data = {{"title", "News"}}}, "nothing"},
        {{}, "nothing"},
    };
    // The router starts once and the services are exchanged beneath it, so it has to look them up
    // for each message.
    StartPush();
    for (const auto& [message, expected] : cases) {
        Use({});
        platform::Push().MessageReceived.Raise(message);
        const auto& posted = system.notifications;
        EXPECT_EQ(posted.empty() ? "nothing" : posted[0].Title + ": " + posted[0].Text, expected);
    }
}

TEST_F(NotificationsTest, NothingIsHandledAfterExitEvenDuringTheDelayedStart) {
    Use({});
    StartPush();
    router.Exit();
    router.Init();
    // This second start is broken off inside its delay. The 3 seconds that follow outlast the 2.1
    // that StartPush allows, so a start that had survived Exit would be listening by the time the
    // message comes.
    router.Exit();
    RunSeconds(3.0f);
    platform::Push().MessageReceived.Raise({.Data = {{"body", "Hello"}}});
    EXPECT_TRUE(system.notifications.empty());
}

}  // namespace
