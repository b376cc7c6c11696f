/*
 * Counts focused play time, asks the SDK adapter for a fullscreen ad when the count passes the
 * configured delay, and shows or hides the banner. Init connects the handlers, and from then on
 * control comes in through events and the per-frame OnUpdate. The adapter's FullscreenAdType is
 * shared: a timed request and the opening of the event window both write it, so the last writer
 * sets the type.
 */
#include "game/services/ads/ad_router.h"

#include "engine/scene/application.h"
#include "game/services/events/event_controller.h"
#include "game/services/events/event_window.h"
#include "game/shell/config/global_config_controller.h"
#include "game/shell/loop/update_controller.h"
#include "game/shell/save/sdk_mediator.h"
#include "game/shell/ui_controller.h"

void AdRouter::Init() {
    _adapter = SDKMediator::Instance()->SDKAdapter();
    // Without an adapter nothing is subscribed, so the handlers can use _adapter unchecked.
    if (!_adapter) return;
    _isEventWindowOpened = false;
    _wasFocused = engine::HasFocus();
    _lastTickTime = Time::Real();

    const Ref<EventController> events = EventController::Instance();
    for (const Ref<EventUiPair>& pair : events->EventViews()) {
        pair->EventView->Clicked.Add(this, [this, pair] { OnClickEventView(pair); });
    }
    _adapter->OpenedFullscreen.Add(this, &AdRouter::OpenFullscreen);
    _adapter->ClosedFullscreen.Add(this, &AdRouter::CloseFullscreen);
    // Must come before OnUpdate is registered: _interstitialDelay starts at 0, and a tick with
    // that value would ask for an ad at once.
    OnUpdateBanner();
    GlobalConfigController::Instance()->Updated.Add(this, &AdRouter::OnUpdateBanner);
    const Ref<EventWindow> window = UiController::Instance()->GetWindow<EventWindow>();
    window->Closed.Add(this, &AdRouter::OnEventWindowClosed);
    window->Opened.Add(this, &AdRouter::OnEventWindowOpened);
    events->ShownFullscreenAd.Add(this, &AdRouter::ShownFullscreenAd);
    UpdateController::Instance()->Add(this, &AdRouter::OnUpdate);
}

void AdRouter::OnUpdate() {
    const float elapsed = Time::Real() - std::exchange(_lastTickTime, Time::Real());
    const bool wasFocused = std::exchange(_wasFocused, engine::HasFocus());
    // The frame in which focus returns is skipped too, since its elapsed time reaches back into
    // the absence. The clock above has moved on by then, so the next frame counts only itself.
    if (!wasFocused || !_wasFocused) return;
    if (!_isOpenFullscreen) _time += std::max(elapsed, 0.0f);

    if (_time - _lastLogAt >= LogInterval) {
        Log::Info("AdRouter: elapsed={:.1f}s delay={:.1f}s", _time, _interstitialDelay);
        _lastLogAt = _time;
    }
    if (_time <= _interstitialDelay) return;
    _adapter->FullscreenAdType = FullscreenAdType::Cooldown;
    _adapter->ShowFullscreenAd();
    Log::Info("AdRouter: show fullscreen at elapsed={:.2f}s delay={:.2f}s", _time, _interstitialDelay);
    // Starts over whether or not an ad appeared, so the next request waits a full delay.
    _time = 0.0f;
    _lastLogAt = 0.0f;
}

void AdRouter::ShownFullscreenAd() {
    // InterstitialModel adds to this same counter, so a shown ad restarts both waits.
    EventController::Instance()->CurrentTime = 0.0f;
    _time = 0.0f;
    _lastLogAt = 0.0f;
    _lastTickTime = Time::Real();
}

void AdRouter::OnUpdateBanner() {
    _interstitialDelay = LiveConfig().InterstitialDelay;
    RefreshBannerVisibility();
}

void AdRouter::RefreshBannerVisibility() const {
    if (_isEventWindowOpened || !LiveConfig().BannersEnabled) {
        _adapter->HideBanner();
        return;
    }
    _adapter->CreateBanner();
    _adapter->ShowBanner();
}

void AdRouter::OnEventWindowOpened() {
    _isEventWindowOpened = true;
    // So that the ad of a clicked event comes without the overlay.
    _adapter->FullscreenAdType = FullscreenAdType::AppFocus;
    RefreshBannerVisibility();
}

void AdRouter::OnEventWindowClosed() {
    _isEventWindowOpened = false;
    RefreshBannerVisibility();
}

void AdRouter::OnClickEventView(Ref<EventUiPair> /*eventUi*/) const {
    Log::Error("OnClickEventView");
    _adapter->ShowFullscreenAd();
}
