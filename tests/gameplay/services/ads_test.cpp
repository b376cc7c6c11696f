/*
 * Plays the game with ad pictures from a folder and a config given as text, and checks when ads
 * appear, what they do to game time and when a reward is paid. Most tests begin with StartWithAds,
 * since the config and the first interstitial have to be there before any delay can be judged. An
 * interstitial is announced by an overlay that stops time, and the connection check stops time as
 * well, so the two must not undo each other.
 */
#include "engine/ui/ui.h"
#include "game/services/remote_config/firebase_remote_config_manager.h"
#include "game/shell/save/sdk_mediator.h"
#include "gameplay/services/services_test.h"

namespace {

class AdsTest : public ServicesTest {
protected:
    // Waits for the config before the ad. A failed assertion here leaves only this helper.
    void StartWithAds(const std::string& config) {
        ServeAds({"interstitial", "banner", "rewarded"}, config);
        ASSERT_TRUE(Await(FirebaseRemoteConfigManager::IsInitialized));
        ASSERT_TRUE(AwaitLog("Interstitial ad loaded"));
    }

    void LeaveAndReturn(int seconds) {
        Play().Engine().SetFocused(false);
        Skip(seconds);
        Play().Engine().SetFocused(true);
    }
};

TEST_F(AdsTest, AfterTheDelayTheOverlayStopsTimeThenTheAdShowsAndPlayResumes) {
    // The two seconds fall between two ticks of the connection check, which would start time again.
    StartWithAds(R"({"InterstitialDelay": 6})");
    ASSERT_TRUE(Play().WaitUntil([] { return Time::Scale() == 0.0f; }, 7.0f));
    EXPECT_NEAR(Time::Real(), 6.2f, 0.2f);
    // Now stands still while time is stopped, and Real goes on. The waits of 1.9 s and 0.2 s lie
    // on either side of the two second countdown.
    const float stoppedAt = Time::Now();
    Play().Wait(1.9f);
    EXPECT_EQ(Time::Now(), stoppedAt);
    EXPECT_FALSE(IsShown("Fullscreen Ad"));

    Play().Wait(0.2f);
    EXPECT_TRUE(IsShown("Fullscreen Ad"));
    Skip(20);
    EXPECT_EQ(Logged("AdRouter: show fullscreen"), 1) << "time behind an ad does not count";
    Play().TapUi("Close Ad Button");
    EXPECT_FALSE(IsShown("Fullscreen Ad"));
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(Play().CanReach(*engine::FindObject("Next Event Button")));

    // The log is counted from the start of the game, so the second ad is the second such line.
    ASSERT_TRUE(AwaitLog("Interstitial ad loaded", 2));
    // Nine seconds cover the delay of 6 and the countdown of 2.
    Skip(9);
    EXPECT_TRUE(IsShown("Fullscreen Ad"));
}

TEST_F(AdsTest, TimeStaysStoppedBehindTheOfflineOverlayWhateverTheOverlayBeforeTheAdDoes) {
    StartWithAds(R"({"InterstitialDelay": 5})");
    ASSERT_TRUE(Play().WaitUntil([] { return Time::Scale() == 0.0f; }, 6.0f));
    Play().SetOnline(false);
    const float stoppedAt = Time::Now();
    // The connection check shows its overlay at 6 s, and the ad's countdown ends a second later.
    Play().Wait(3.5f);
    ASSERT_TRUE(IsShown("Fullscreen Ad"));
    EXPECT_TRUE(IsShown("Offline Overlay"));
    // The ad's countdown has ended by now, and that must not start time while the game is offline.
    EXPECT_EQ(Time::Now(), stoppedAt);

    Play().SetOnline(true);
    Play().Wait(3.5f);
    EXPECT_FALSE(IsShown("Offline Overlay"));
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_GT(Time::Now(), stoppedAt);
}

TEST_F(AdsTest, TheBannerHidesWhileTheEventPanelIsOpen) {
    StartWithAds(R"({"BannersEnabled": true})");
    ASSERT_TRUE(Await([] { return IsShown("Banner Ad"); }));
    Play().TapUi("Event Small Button(Clone)");
    Play().Wait(0.5f);
    EXPECT_FALSE(IsShown("Banner Ad"));
    Play().TapUi("Event View(Clone)");
    EXPECT_FALSE(IsShown("Fullscreen Ad")) << "the event is locked";
    Play().TapUi("Close Events Button");
    EXPECT_TRUE(IsShown("Banner Ad"));
}

TEST_F(AdsTest, TheBannerCoversNoButton) {
    StartWithAds(R"({"BannersEnabled": true})");
    ASSERT_TRUE(Await([] { return IsShown("Banner Ad"); }));
    Play().Frames(2);
    const engine::Rect banner = engine::FindObject("Banner Ad")->Get<ui::Box>()->ScreenRect();
    for (const Ref<ui::Button>& button : engine::FindAll<ui::Button>()) {
        // A button that cannot be reached anyway, such as one under another panel, may lie beneath
        // the banner.
        if (!Play().CanReach(button->Object())) continue;
        EXPECT_FALSE(banner.Overlaps(button->Get<ui::Box>()->ScreenRect())) << button->Name();
    }
}

TEST_F(AdsTest, ReturningAfterTheDelayShowsAnAdAtOnceUpToTheCount) {
    StartWithAds(R"({"InterstitialCount": 1})");
    LeaveAndReturn(70);
    EXPECT_FALSE(IsShown("Fullscreen Ad")) << "the first return only starts the clock";
    LeaveAndReturn(70);
    Play().Frames();
    Play().TapUi("Close Ad Button");
    ASSERT_TRUE(AwaitLog("Interstitial ad loaded", 2));
    // The one ad that the count allows has been shown, so two more returns, each after a long
    // absence, must bring none.
    LeaveAndReturn(70);
    LeaveAndReturn(70);
    EXPECT_FALSE(IsShown("Fullscreen Ad"));
}

TEST_F(AdsTest, ARewardIsPaidOnlyForTheAdThatWasWatched) {
    StartWithAds("{}");
    std::string paid;
    int loads = 0;
    for (const auto& [reward, seconds] : {std::pair{"skipped", 1}, {"watched", 6}}) {
        // The log keeps earlier lines, so the second round waits for the second load.
        ASSERT_TRUE(AwaitLog("Rewarded ad loaded", ++loads));
        // The name is copied into the callback, while paid is shared by both rounds. A reward for
        // the skipped ad would leave "skippedwatched" and fail.
        SDKMediator::Instance()->SDKAdapter()->Watch([&paid, name = reward] { paid += name; }, {});
        Skip(seconds);
        Play().TapUi("Close Ad Button");
    }
    EXPECT_EQ(paid, "watched");
}

TEST_F(AdsTest, WithoutAUsablePictureThePlayIsNeverInterrupted) {
    folder.Write("ads/interstitial.png", "not a picture");
    // An empty path offers no ads at all, and the folder offers a file that is not a picture. The
    // log has to give the matching reason.
    for (const auto& [ads, reason] :
         {std::pair{std::filesystem::path(), "no fill"}, {folder / "ads", "interstitial.png"}}) {
        Desktop().AdsDir = ads;
        ASSERT_TRUE(AwaitLog("Interstitial failed to load"));
        EXPECT_GT(Logged(reason), 0);
        Skip(61);
        // The ad is asked for once after the delay, but with nothing to show, time has to keep
        // running.
        EXPECT_EQ(Logged("AdRouter: show fullscreen"), 1);
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_FALSE(IsShown("Fullscreen Ad"));
        Quit();
    }
}

}  // namespace
