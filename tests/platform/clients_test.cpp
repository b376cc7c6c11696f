#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "platform/desktop/desktop_alarms.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/http_push.h"
#include "platform/device.h"
#include "platform/service.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using ClientsTest = SceneTest;

TEST_F(ClientsTest, TheAnalyticsFileKeepsItsNewestWholeLinesWithinItsCap) {
    constexpr std::size_t kCap = 1000;
    const TempFolder folder;
    {
        FileAnalytics analytics(folder / "events.jsonl", kCap);
        for (std::int64_t number = 1; number <= 30; ++number) analytics.LogEvent("tick", {{"number", number}});
    }
    std::istringstream lines(engine::ReadWholeFile(folder / "events.jsonl").value());
    EXPECT_LE(lines.str().size(), kCap);
    std::vector<int> numbers;
    for (std::string line; std::getline(lines, line);)
        numbers.push_back(nlohmann::json::parse(line)["parameters"]["number"]);
    ASSERT_GT(numbers.size(), 1U);
    EXPECT_EQ(numbers.back(), 30);
    EXPECT_EQ(numbers.front(), 31 - std::ssize(numbers));
}

TEST_F(ClientsTest, PushReconnectsAfterAnErrorAndAfterAnEndlessLine) {
    LoopbackServer server;
    server.Serve("/news", "{\"from\": \"an error page\"}\n", 500);
    HttpPush push(server.Url());
    std::vector<std::string> senders;
    push.MessageReceived.Add([&](const PushMessage& message) { senders.push_back(message.From); });
    push.Subscribe("news");

    ASSERT_TRUE(Eventually([&] { return server.RequestCount("/news") >= 1; }));
    server.Stream("/news", [] { return std::string(4096, '['); });
    ASSERT_TRUE(Eventually([&] { return server.RequestCount("/news") >= 2; }));
    server.Serve("/news", "garbage\n[1]\n{\"from\": \"studio\\nE forged\", \"notification\": 5, \"data\": [2]}\n");
    ASSERT_TRUE(Eventually([&] { return !senders.empty(); }, [this] { RunFrames(); }));
    EXPECT_EQ(senders.front(), "studio E forged") << "a sender's name is written to the log";
}

TEST_F(ClientsTest, APushFloodReachesAFrameInSmallPortionsAndEndsWithTheSubscription) {
    std::atomic<int> sent = 0;
    LoopbackServer server;
    server.Stream("/news", [&sent] {
        ++sent;
        return "{}\n";
    });
    HttpPush push(server.Url());
    int received = 0;
    push.MessageReceived.Add([&received] { ++received; });
    push.Subscribe("news");

    ASSERT_TRUE(Eventually([&] { return sent > 5000; }));
    ASSERT_TRUE(Eventually([&] { return received > 0; }, [this] { RunFrames(); }));
    EXPECT_LE(received, 8);
    push.Unsubscribe("news");
    received = 0;
    RunFrames();
    EXPECT_EQ(received, 0);
}

TEST_F(ClientsTest, AnAlarmBecomesANotificationOnceUnlessItIsCancelled) {
    AlarmService& alarms = Install<AlarmService, DesktopAlarms>();
    const auto set = [&](int code, const char* title) {
        const Alarm alarm{.TriggerTime = MillisecondsSince1970(Device().Now()) + 1000,
                          .Broadcast = {.Extras = {{"title", title}}, .RequestCode = code}};
        alarms.Set(AlarmMethod::SetExact, alarm);
    };
    set(1, "Replaced");
    set(1, "Kept");
    set(2, "Cancelled");
    alarms.Cancel({.RequestCode = 2});
    RunSeconds(0.9f);
    EXPECT_EQ(Logged("[Notifications]"), 0);
    RunSeconds(1.0f);
    EXPECT_EQ(Logged("[Notifications]"), 1);
    EXPECT_EQ(Logged("[Notifications] Kept"), 1);
}

}  // namespace
}  // namespace platform
