/*
 * Runs the real game against a loopback server and a recording system to check remote config, push
 * messages, milestones, the review request and loss of the network. Addresses and network mode go
 * into Desktop() before the first Play() or Skip(), which starts the game with them. Replies
 * arrive on other threads, so tests wait for them with Await, while Skip covers minutes of play in
 * half-second frames. The recording belongs to the fixture, so it keeps growing across Quit().
 */
#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "engine/physics/settings.h"
#include "game/characters/character_view.h"
#include "game/effects/blood/blood_particle.h"
#include "game/shell/config/global_config_controller.h"
#include "gameplay/services/services_test.h"
#include "platform/device.h"

namespace {

using OnlineTest = ServicesTest;
using testing::ElementsAre;

TEST_F(OnlineTest, ServedValuesChangeTheRunningGame) {
    server.Serve("/config", R"({"BaseGravity": -3, "IsGreenBlood": true})");
    // Holding the reply shows the built-in gravity of -20 first, and lets the listener join before
    // any served value arrives.
    server.SetHeld(true);
    Desktop().ConfigUrl = server.Url("/config");
    Play().Frames(10);
    EXPECT_EQ(engine::physics::Gravity().y, -20.0f);
    int updates = 0;
    GlobalConfigController::Instance()->Updated.Add([&updates] { ++updates; });

    server.SetHeld(false);
    ASSERT_TRUE(AwaitLog("New config activated successfully!"));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(engine::physics::Gravity().y, -3.0f);

    Play().Spawn("Worker", {0.0f, -2.0f});
    // Inactive ones count too, so the colour can be read without wounding the character.
    const auto wounds = engine::Find<CharacterView>()->GetAllInChildren<BloodParticle>(Inactive::Include);
    ASSERT_FALSE(wounds.empty());
    const Color blood = wounds[0]->Get<engine::ParticleSystem>()->StartColor;
    EXPECT_GT(blood.g, blood.r);
}

TEST_F(OnlineTest, TheGameRunsAndQuitsWhileEveryServerHangs) {
    Desktop().ConfigUrl = server.Url("/config");
    Desktop().PushUrl = server.Url();
    server.Stream("/config", [] { return ""; });
    server.Stream("/news", [] { return ""; });
    Skip(3);
    // Both requests must have reached the server, so that Quit() below has to return while they
    // are still unanswered.
    ASSERT_TRUE(Await([this] { return server.RequestCount("/config") == 1 && server.RequestCount("/news") == 1; }));
    EXPECT_EQ(Logged("Refresh error"), 0);
    Quit();
}

TEST_F(OnlineTest, APushedMessageBecomesANotification) {
    // The game adds /news to PushUrl, so /push is asked for at /push/news. The message is one line
    // of JSON.
    server.Serve("/push/news", R"({"notification": {"title": "News", "body": "A new event is here"}})"
                               "\n");
    Desktop().PushUrl = server.Url("/push");
    Play().Wait(2.1f);
    ASSERT_TRUE(Await([this] { return !system.notifications.empty(); }));
    EXPECT_EQ(system.notifications[0].Title, "News");
    EXPECT_EQ(system.notifications[0].Text, "A new event is here");
}

TEST_F(OnlineTest, MilestonesAreSentOnceAcrossRestarts) {
    Skip(150);
    EXPECT_THAT(system.events, ElementsAre("engagemnet_1m", "engagemnet_2m"));
    Quit();
    // 150 and 40 seconds add up to 190, past the third minute. Time counted afresh after the
    // restart would not reach even the first.
    Skip(40);
    EXPECT_THAT(system.events, ElementsAre("engagemnet_1m", "engagemnet_2m", "engagemnet_3m"));
}

TEST_F(OnlineTest, TheReviewPanelShowsOnce) {
    Skip(298);
    EXPECT_FALSE(IsShown("Review Panel"));
    // Brings the total to 301 seconds; the panel was still absent at 298.
    Skip(3);
    Play().TapUi("Review Button");
    EXPECT_EQ(Logged("market://details?id=com.dralwick.quorb.vintle"), 1);
    EXPECT_FALSE(IsShown("Review Panel"));
    Quit();
    Skip(310);
    EXPECT_FALSE(IsShown("Review Panel"));
}

TEST_F(OnlineTest, GoingOfflineStopsTheGameAndComingBackResumesIt) {
    Desktop().ConnectivityUrl = server.Url("/probe");
    Play().SetOnline(false);
    Play().Wait(3.5f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_FALSE(Play().CanReach(*engine::FindObject("Next Event Button")));
    Play().TapUi("Retry Button");
    EXPECT_EQ(Logged("всё ещё отсутствует"), 1);

    Play().SetOnline(true);
    Play().Wait(3.5f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(IsShown("Offline Overlay"));
    // The reported network state decided everything here: even the retry made while offline sent
    // no probe.
    EXPECT_EQ(server.RequestCount("/probe"), 0);
}

TEST_F(OnlineTest, TheRetryButtonBelievesOnlyTheProbe) {
    Desktop().ConnectivityUrl = server.Url("/probe");
    Desktop().Network = platform::NetworkMode::Off;
    Play().Wait(3.5f);
    Play().SetOnline(true);
    // The network is reported as back, yet a 503 from the probe must keep the game stopped; only
    // the 204 below lets it go on.
    server.Serve("/probe", "", 503);
    Play().TapUi("Retry Button");
    ASSERT_TRUE(AwaitLog("всё ещё отсутствует"));
    EXPECT_EQ(Time::Scale(), 0.0f);

    server.Serve("/probe", "", 204);
    Play().TapUi("Retry Button");
    ASSERT_TRUE(Await([] { return Time::Scale() == 1.0f; }));
    // Time runs again before the overlay has gone, so it gets half a second to leave.
    Play().Wait(0.5f);
    EXPECT_FALSE(IsShown("Offline Overlay"));
}

}  // namespace
