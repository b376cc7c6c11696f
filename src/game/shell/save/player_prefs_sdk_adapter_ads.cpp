#include "game/shell/save/player_prefs_sdk_adapter.h"

// PENDING (services): the ad operations, and GetUserSprite, which needs HTTP.
void PlayerPrefsSDKAdapter::OnStart() {}
void PlayerPrefsSDKAdapter::ShowFullscreenAd() {}
void PlayerPrefsSDKAdapter::ShowBanner() {}
void PlayerPrefsSDKAdapter::HideBanner() {}
void PlayerPrefsSDKAdapter::CreateBanner() {}
void PlayerPrefsSDKAdapter::Watch(std::function<void()>, RewardType) {}
Routine PlayerPrefsSDKAdapter::GetUserSprite(std::function<void(Ref<engine::Sprite>)>) { co_return; }
