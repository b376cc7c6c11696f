/*
 * Declares an adapter with two independent halves: saving, which works on the preferences at any
 * time, and ads, which need the client that OnStart sets up. Until then the ad calls log a message
 * or return.
 */
#pragma once

#include "game/shell/save/abstract_sdk_adapter.h"

class CoffeeBreakfastView;

namespace platform {
class AdManager;
class BannerView;
struct AdError;
}  // namespace platform

// Keeps the saved record in the preference store, and drives the ad client.
class PlayerPrefsSDKAdapter : public AbstractSDKAdapter {
public:
    // A damaged record is kept under the key with this ending.
    static constexpr const char* kDamagedSuffix = "_Damaged";

    // An empty key turns saving and loading off, with an error logged at each try.
    std::string _saveKey = "SaveKey";

    void OnStart() override;
    void ShowFullscreenAd() override;
    void ShowBanner() override;
    void HideBanner() override;
    void CreateBanner() override;
    void Watch(std::function<void()> onWatch, RewardType rewardType) override;

    bool IsMobile() const override { return false; }
    bool IsSpecialFlag() const override { return true; }
    bool IsAuthorized() const override { return false; }
    std::string Language() const override;
    bool GetName(std::string& nickname) const override;
    Routine GetUserSprite(std::function<void(Ref<engine::Sprite>)> action) override;

private:
    void SaveText(const std::string& text) override;
    std::optional<std::string> TryLoadText() override;
    void SetAsideDamagedText(const std::string& text) override;

    bool HasKey() const;

    void CreatePreAdOverlay();
    void StartAdClient();
    void SubscribeToAds();
    void LoadInterstitial();
    void ShowInterstitial() const;
    void OnInterstitialLoaded();
    void OnInterstitialFailedToLoad(const platform::AdError& error);
    void OnInterstitialShown();
    void OnInterstitialClosed();
    void OnRewardedCompleted();
    void OnRewardedClosed();

    // Stays empty when the client could not be started.
    Ref<platform::AdManager> _manager;
    // Empty until CreateBanner; showing and hiding do nothing before that.
    Ref<platform::BannerView> _bannerAd;
    // Empty when the template is missing; Cooldown ads then skip the overlay.
    Ref<CoffeeBreakfastView> _coffeeBreakfastView;
    // True from a request until its loaded or failed event, to keep a second request from
    // overlapping it.
    bool _isInterstitialLoading = false;
    // Serves the log; whether to show an ad is decided by the client's own IsReady.
    bool _isInterstitialReady = false;
    // Of the rewarded ad that is on screen.
    std::function<void()> _onWatch;
};
