/*
 * On each return to the app, adds the real time since the previous recorded open to
 * EventController's CurrentTime, and asks for an ad once that exceeds the configured delay. The
 * moment of the last open lives in the preferences as packed text. It is deleted at the start, on
 * destruction and after each shown ad, and the first return after a deletion adds 0 seconds and
 * only begins a new span.
 */
#include "game/services/ads/interstitial_model.h"

#include <charconv>

#include "game/services/events/event_controller.h"
#include "game/shell/config/global_config_controller.h"
#include "game/shell/save/sdk_mediator.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace {

// A moment is stored as a signed decimal number: its ticks, with the top bit marking it as a local time.
constexpr std::uint64_t kLocalTimeMarker = 1ULL << 63;
constexpr std::uint64_t kTickBits = (1ULL << 62) - 1;

std::string Pack(platform::Instant time) {
    return std::to_string(static_cast<std::int64_t>(platform::ToTicks(time) | kLocalTimeMarker));
}

std::optional<platform::Instant> Unpack(std::string_view text) {
    std::int64_t packed = 0;
    // The whole text must be one number. Empty text, or trailing characters as in "12x", gives
    // nullopt, and the caller then uses the current moment.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // The mask removes the marker and so undoes the negative sign: 5 ticks are stored as
    // -9223372036854775803 and come back as 5.
    return platform::FromTicks(packed & kTickBits);
}

// Starts the next span too.
float TakeSecondsSinceLastOpen() {
    platform::PreferenceStore& preferences = platform::Preferences();
    const platform::Instant now = platform::Device().Now();
    const platform::Instant last =
        Unpack(preferences.GetString(InterstitialModel::LAST_APP_OPEN_TIME_KEY)).value_or(now);
    preferences.SetString(InterstitialModel::LAST_APP_OPEN_TIME_KEY, Pack(now));
    preferences.Save();
    // A device clock that was set back would give a negative span, which counts as 0.
    return std::max(static_cast<float>(platform::SecondsBetween(last, now)), 0.0f);
}

}  // namespace

void InterstitialModel::OnShow() {
    if (std::exchange(_isIncreased, false)) ++_appOpenCount;
}

void InterstitialModel::OnFocus(bool focused) {
    // OnPause(false) arrives here as well. If a return raises both callbacks, the second adds only
    // the moment since the first, because the stored time has just been replaced.
    if (focused) HandleAppOpen();
}

Routine InterstitialModel::SubscribeNextFrame() {
    co_await engine::NextFrame();
    ForgetLastOpenTime();
    if (const auto events = EventController::TryInstance())
        events->ShownFullscreenAd.Add(this, [] { ForgetLastOpenTime(); });
}

void InterstitialModel::HandleAppOpen() {
    const Ref<EventController> events = EventController::TryInstance();
    if (!events) return;
    events->CurrentTime += TakeSecondsSinceLastOpen();

    const auto config = GlobalConfigController::GetSafeData();
    const bool hasRequestsLeft = config && config->InterstitialCount > static_cast<float>(_appOpenCount);
    // A missing config makes hasRequestsLeft false, so config is not dereferenced. An
    // InterstitialCount of 3 allows requests at counts 0, 1 and 2.
    if (!hasRequestsLeft || events->CurrentTime <= config->InterstitialDelay) return;
    const Ref<AbstractSDKAdapter> adapter = SDKMediator::Instance()->SDKAdapter();
    adapter->FullscreenAdType = FullscreenAdType::AppFocus;
    adapter->ShowFullscreenAd();
    // Counts requests, not ads seen. CurrentTime is left alone here; AdRouter zeroes it when an ad
    // is reported as shown.
    ++_appOpenCount;
}

void InterstitialModel::ForgetLastOpenTime() { platform::Preferences().DeleteKey(LAST_APP_OPEN_TIME_KEY); }
