#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };
// Auto loads the next ad by itself when one closes.
enum class AdLoadingMode { Manual, Auto };
enum class AdErrorCode { NotEnabled = 1, NoFill = 2, BadContent = 3 };

inline constexpr engine::Vec2 kStandardBannerSize{320.0f, 50.0f};

struct AdError {
    AdErrorCode Code;
    std::string Message;
};

// The ads of one format that cover the screen. Events are raised on the main thread.
class FullscreenAds : public engine::Tracked {
public:
    engine::Event<> Loaded;
    engine::Event<const AdError&> FailedToLoad;
    engine::Event<> Shown;
    // A rewarded ad was watched long enough. Comes before Closed.
    engine::Event<> Completed;
    engine::Event<> Closed;

    // Ends in Loaded or FailedToLoad, never before it returns.
    virtual void Load() = 0;
    // One is loaded, and no other ad covers the screen.
    virtual bool IsReady() const = 0;
    // Does nothing unless one is ready.
    virtual void Show() = 0;
};

// A strip at the screen's edge. It is seen while it is both loaded and visible.
class BannerView : public engine::Tracked {
public:
    // The corner runs from (0, 0) at the bottom left to (1, 1).
    virtual void SetPosition(engine::Vec2 corner, engine::Vec2 offset) = 0;
    virtual void Load() = 0;
    virtual void SetVisible(bool visible) = 0;
};

class AdManager : public engine::Tracked {
public:
    // Loads of a format fail until it is enabled.
    virtual void Enable(AdFormat format) = 0;
    virtual FullscreenAds& Interstitial() = 0;
    virtual FullscreenAds& Rewarded() = 0;
    virtual BannerView& Banner(engine::Vec2 size) = 0;
};

struct AdInitResult {
    // Empty on success.
    std::string Error{};
    std::string CountryCode{};
    bool IsConsentRequired = false;
};

struct AdManagerOptions {
    std::string ManagerId;
    // Settings that are handed on to the ad networks.
    std::map<std::string, std::string> MediationExtras{};
    std::function<void(const AdInitResult&)> OnCompleted{};
};

// The source of ads. With none installed, every load fails with "no fill".
class AdClient {
public:
    virtual ~AdClient() = default;

    bool IsDebugMode = false;
    AdLoadingMode LoadingMode = AdLoadingMode::Manual;
    std::vector<std::string> ManagerIds{"quorb-vintle"};

    // The manager belongs to the client, and can be used before the initialisation completes. May throw, or give none.
    virtual engine::Ref<AdManager> Initialize(AdManagerOptions options) = 0;
};

AdClient& Ads();

}  // namespace platform
