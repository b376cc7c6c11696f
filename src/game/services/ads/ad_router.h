#pragma once

#include "game/shell/router.h"

class AbstractSDKAdapter;
class EventUiPair;

// Asks for a timed ad after each stretch of play and for one when an unlocked event is clicked, and decides whether the
// banner shows.
class AdRouter : public IRouter {
public:
    void Init() override;

private:
    static constexpr float LogInterval = 5.0f;

    void OnUpdate();
    void OnUpdateBanner();
    void RefreshBannerVisibility() const;
    void OpenFullscreen() { _isOpenFullscreen = true; }
    void CloseFullscreen() { _isOpenFullscreen = false; }
    void ShownFullscreenAd();
    void OnEventWindowOpened();
    void OnEventWindowClosed();
    void OnClickEventView(Ref<EventUiPair> eventUi) const;

    Ref<AbstractSDKAdapter> _adapter;
    // Real seconds in focus, and with no ad on screen, since the last ad.
    float _time = 0.0f;
    float _interstitialDelay = 0.0f;
    float _lastTickTime = 0.0f;
    float _lastLogAt = 0.0f;
    bool _wasFocused = true;
    bool _isOpenFullscreen = false;
    bool _isEventWindowOpened = false;
};

// A place in the scene for the banner, which the AdRouter drives.
class BannerModel : public Component {};
