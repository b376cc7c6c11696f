#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "game/prelude.h"

enum class TypeSDK { PlayerPrefs = 0 };

// A Cooldown ad is a timed one, shown after the pre-ad overlay; an AppFocus ad is shown at once.
enum class FullscreenAdType { Cooldown = 0, AppFocus = 1 };

enum class RewardType {};

// The game's one door to its platform: the saved record, ads and a few queries. The SDKMediator picks one by name.
class AbstractSDKAdapter : public engine::Asset {
public:
    ::FullscreenAdType FullscreenAdType = ::FullscreenAdType::AppFocus;
    Event<> OpenedFullscreen;
    Event<> ClosedFullscreen;

    virtual void Init() {}
    virtual void OnStart() = 0;
    virtual void OnEnd() {}

    // T has ToJson, and a static FromJson that gives nothing for text that is not a T.
    template <typename T>
    void Save(const T& data) {
        SaveText(data.ToJson());
    }

    template <typename T>
    std::optional<T> TryLoad() {
        const std::optional<std::string> text = TryLoadText();
        if (!text) return std::nullopt;
        std::optional<T> data = T::FromJson(*text);
        if (!data) SetAsideDamagedText(*text);
        return data;
    }

    virtual void ShowFullscreenAd() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void CreateBanner() = 0;
    // Shows a rewarded ad, then calls `onWatch`.
    virtual void Watch(std::function<void()> onWatch, RewardType rewardType) = 0;

    virtual bool IsMobile() const = 0;
    virtual bool IsSpecialFlag() const = 0;
    virtual bool IsAuthorized() const = 0;
    virtual std::string Language() const = 0;
    virtual bool GetLanguage(std::string_view language) const { return language == Language(); }
    virtual bool GetName(std::string& nickname) const = 0;
    virtual Routine GetUserSprite(std::function<void(Ref<engine::Sprite>)> action) = 0;

    virtual void UpdateLeaderboard() {}
    virtual void MakeReview() {}
    virtual void InvokeGRA() {}
    virtual void SendMetrica(std::string_view /*metrica*/) {}
    virtual void SendMetrica(std::string_view /*metrica*/, const std::map<std::string, std::string>& /*eventParams*/) {}

protected:
    virtual void SaveText(const std::string& text) = 0;
    virtual std::optional<std::string> TryLoadText() = 0;
    virtual void SetAsideDamagedText(const std::string& text) = 0;
};
