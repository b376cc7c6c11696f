/*
 * Runs the ad side of the adapter: OnStart prepares the overlay and the client, and the show calls
 * then ask the client whether an ad is ready. The client answers through events, whose handlers
 * track the interstitial's loading and fetch the next ad. A timed ad takes a detour through the
 * overlay, whose countdown ends in ShowInterstitial.
 */
#include "game/shell/save/player_prefs_sdk_adapter.h"

#include "game/services/ads/coffee_breakfast_view.h"
#include "game/services/ads/interstitial_model.h"
#include "game/services/events/event_controller.h"
#include "platform/ads.h"

namespace {

using platform::AdFormat;

constexpr const char* kDataProcessingOption = "FacebookDataProcessing";
// Limited data use.
constexpr const char* kDataProcessingValue = "LDU";
constexpr Vec2 kTopRightCorner{1.0f, 1.0f};

// Reports the outcome and nothing more: StartAdClient begins the loads without waiting for it.
void LogInitialization(const platform::AdInitResult& result) {
    if (!result.Error.empty()) {
        Log::Error("[Ads] Initialization failed: {}", result.Error);
        return;
    }
    Log::Info("[Ads] Initialization successful");
    if (!result.CountryCode.empty()) Log::Info("[Ads] Country code: {}", result.CountryCode);
    if (result.IsConsentRequired) Log::Info("[Ads] Consent required");
    Log::Info("[Ads] Initialization complete. Ads are loading in Auto mode...");
}

}  // namespace

void PlayerPrefsSDKAdapter::OnStart() {
    engine::CreateObject("InterstitialModel").Add<InterstitialModel>();
    CreatePreAdOverlay();
    platform::Ads().IsDebugMode = true;
    platform::Ads().LoadingMode = platform::AdLoadingMode::Auto;
    Log::Info("[Ads] Using Auto loading mode for faster ad loading");
    // A standard exception from the ad client is logged and ends here, so that it does not break
    // off the game's start.
    try {
        StartAdClient();
    } catch (const std::exception& error) {
        Log::Error("[Ads] Exception during initialization: {}", error.what());
    }
}

void PlayerPrefsSDKAdapter::CreatePreAdOverlay() {
    const auto overlay = Resources::Load<engine::Template>(CoffeeBreakfastView::kTemplatePath);
    if (!overlay) return;
    // The template must carry a CoffeeBreakfastView, as the lines below use it unconditionally.
    _coffeeBreakfastView = overlay->Instantiate().Get<CoffeeBreakfastView>();
    // The adapter starts once a run, so its overlay must outlast the scene as it does.
    engine::KeepAcrossScenes(_coffeeBreakfastView->Object());
    // For a Cooldown ad this is the step that opens it; ShowFullscreenAd has merely made the
    // overlay appear.
    _coffeeBreakfastView->OnCountdownComplete.Add(this, &PlayerPrefsSDKAdapter::ShowInterstitial);
    // Brings back the banner that ShowFullscreenAd hid for the overlay.
    _coffeeBreakfastView->OnDisappear.Add(this, [this] {
        Log::Info("[Ads] Interstitial view disappeared. Showing banner again...");
        ShowBanner();
    });
}

void PlayerPrefsSDKAdapter::StartAdClient() {
    _manager = platform::Ads().Initialize({.ManagerId = platform::Ads().ManagerIds.at(0),
                                           .MediationExtras = {{kDataProcessingOption, kDataProcessingValue}},
                                           .OnCompleted = LogInitialization});
    if (!_manager) {
        Log::Error("[Ads] Manager is null after initialization");
        return;
    }
    Log::Info("[Ads] Manager created successfully");
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
        _manager->Enable(format);
    Log::Info("[Ads] Starting parallel ad preloading (before init callback)...");
    // Goes through LoadInterstitial and not straight to the client, so that the loading flag is
    // set.
    LoadInterstitial();
    _manager->Rewarded().Load();
    SubscribeToAds();
}

void PlayerPrefsSDKAdapter::SubscribeToAds() {
    platform::FullscreenAds& interstitial = _manager->Interstitial();
    interstitial.Loaded.Add(this, &PlayerPrefsSDKAdapter::OnInterstitialLoaded);
    interstitial.FailedToLoad.Add(this, &PlayerPrefsSDKAdapter::OnInterstitialFailedToLoad);
    interstitial.Shown.Add(this, &PlayerPrefsSDKAdapter::OnInterstitialShown);
    interstitial.Closed.Add(this, &PlayerPrefsSDKAdapter::OnInterstitialClosed);

    platform::FullscreenAds& rewarded = _manager->Rewarded();
    rewarded.Loaded.Add([] { Log::Info("[Ads] Rewarded ad loaded and ready to show"); });
    rewarded.FailedToLoad.Add(
        [](const platform::AdError& error) { Log::Warning("[Ads] Rewarded failed to load: {}", error.Message); });
    rewarded.Completed.Add(this, &PlayerPrefsSDKAdapter::OnRewardedCompleted);
    rewarded.Closed.Add(this, &PlayerPrefsSDKAdapter::OnRewardedClosed);
}

void PlayerPrefsSDKAdapter::ShowFullscreenAd() {
    if (!_manager) {
        Log::Warning("[Ads] Cannot show interstitial: Manager is null");
    } else if (_manager->Interstitial().IsReady()) {
        Log::Info("[Ads] Interstitial is ready. Showing ad...");
        // Brings the flag in line with the client, which has just said that it holds an ad.
        _isInterstitialReady = true;
        // Cooldown goes by way of the overlay. AppFocus, or a Cooldown without an overlay, goes
        // straight to the ad.
        if (FullscreenAdType == ::FullscreenAdType::Cooldown && _coffeeBreakfastView) {
            HideBanner();
            _coffeeBreakfastView->Appear();
        } else {
            ShowInterstitial();
        }
        Log::Info("[Ads] Banner hidden before showing interstitial");
    } else if (_isInterstitialLoading) {
        Log::Warning("[Ads] Interstitial is still loading. Current status - Ready: {}, Loading: True",
                     _isInterstitialReady ? "True" : "False");
    } else {
        Log::Warning("[Ads] Interstitial not ready and not loading. Starting load...");
        // Nothing is shown by this call; the ad it requests is there for a later one.
        LoadInterstitial();
    }
}

void PlayerPrefsSDKAdapter::CreateBanner() {
    if (!_manager) return;
    _bannerAd = _manager->Banner(platform::kStandardBannerSize);
    _bannerAd->SetPosition(kTopRightCorner, {});
    _bannerAd->Load();
}

void PlayerPrefsSDKAdapter::ShowBanner() {
    if (_bannerAd) _bannerAd->SetVisible(true);
}

void PlayerPrefsSDKAdapter::HideBanner() {
    if (_bannerAd) _bannerAd->SetVisible(false);
}

void PlayerPrefsSDKAdapter::Watch(std::function<void()> onWatch, RewardType /*rewardType*/) {
    // The callback is dropped here without being called, so no reward is paid when there is no ad.
    if (!_manager || !_manager->Rewarded().IsReady()) {
        Log::Info("Rewarded ad not ready");
        return;
    }
    // Stored before Show, so that the completion handler finds it however soon the event comes.
    _onWatch = std::move(onWatch);
    _manager->Rewarded().Show();
}

void PlayerPrefsSDKAdapter::LoadInterstitial() {
    // The exchange returns the old flag and leaves it true. An old false starts a load; an old
    // true means one is under way, and the call does nothing.
    if (!std::exchange(_isInterstitialLoading, true)) _manager->Interstitial().Load();
}

void PlayerPrefsSDKAdapter::ShowInterstitial() const {
    // Raised ahead of Show, so listeners hear of the ad before it opens. OpenedFullscreen comes
    // later, from the client's Shown event.
    EventController::Instance()->ShownFullscreenAd.Raise();
    _manager->Interstitial().Show();
}

void PlayerPrefsSDKAdapter::OnInterstitialLoaded() {
    _isInterstitialLoading = false;
    _isInterstitialReady = true;
    Log::Info("[Ads] ✓ Interstitial ad loaded and ready to show");
}

void PlayerPrefsSDKAdapter::OnInterstitialFailedToLoad(const platform::AdError& error) {
    // There is no retry here, but with the flag cleared the next LoadInterstitial can start a new
    // request.
    _isInterstitialLoading = false;
    _isInterstitialReady = false;
    Log::Warning("[Ads] ✗ Interstitial failed to load: {}", error.Message);
    Log::Warning("[Ads] Error code: {}", static_cast<int>(error.Code));
}

void PlayerPrefsSDKAdapter::OnInterstitialShown() {
    OpenedFullscreen.Raise();
    // Tied to the same flag that LoadInterstitial checks, so the message appears just when a load
    // really starts.
    if (!_isInterstitialLoading) Log::Info("[Ads] Interstitial ad shown. Preloading next ad...");
    LoadInterstitial();
}

void PlayerPrefsSDKAdapter::OnInterstitialClosed() {
    ClosedFullscreen.Raise();
    _isInterstitialReady = false;
    Log::Info("[Ads] Interstitial ad closed.");
    // Has no effect while the load begun in OnInterstitialShown is still running.
    LoadInterstitial();
}

void PlayerPrefsSDKAdapter::OnRewardedCompleted() {
    // Taken out before it runs: a repeated event pays nothing, and a callback that calls Watch
    // again keeps its new reward.
    if (const auto onWatch = std::exchange(_onWatch, {})) onWatch();
}

void PlayerPrefsSDKAdapter::OnRewardedClosed() {
    // The reward of an ad that was skipped must not be paid with the next one.
    _onWatch = {};
    Log::Info("[Ads] Rewarded ad closed. Loading next ad...");
    _manager->Rewarded().Load();
}
