/*
 * Keeps the record as one text under a single preference key, and answers the platform queries
 * that need no ad client. The base class's Save and TryLoad reach the store through SaveText and
 * TryLoadText.
 */
#include "game/shell/save/player_prefs_sdk_adapter.h"

#include "engine/render/formats/image_file.h"
#include "engine/render/texture.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/preferences.h"

std::string PlayerPrefsSDKAdapter::Language() const { return platform::Device().Language; }

bool PlayerPrefsSDKAdapter::GetName(std::string& nickname) const {
    // Cleared so that a caller who ignores the result is not left with an old name.
    nickname.clear();
    return false;
}

Routine PlayerPrefsSDKAdapter::GetUserSprite(std::function<void(Ref<engine::Sprite>)> action) {
    // This platform has no accounts, and so no address for the player's picture.
    const auto request = platform::SendAsync({.Url = ""});
    const platform::HttpResponse response = co_await request;
    // On failure the routine ends without calling the action.
    if (!response.Succeeded()) {
        Log::Error("Error loading image: {}", response.Error);
        co_return;
    }
    action(engine::CreateSprite(
        std::make_shared<engine::PixelTexture>(engine::DecodeImage(response.Body, "User picture"))));
}

void PlayerPrefsSDKAdapter::SaveText(const std::string& text) {
    if (!HasKey()) return;
    platform::Preferences().SetString(_saveKey, text);
    platform::Preferences().Save();
}

std::optional<std::string> PlayerPrefsSDKAdapter::TryLoadText() {
    if (!HasKey()) return std::nullopt;
    std::string text = platform::Preferences().GetString(_saveKey, "");
    // An empty text counts as missing, so TryLoad gives nothing and sets nothing aside.
    if (!text.empty()) return text;
    Log::Warning("Data with key '{}' not found.", _saveKey);
    return std::nullopt;
}

void PlayerPrefsSDKAdapter::SetAsideDamagedText(const std::string& text) {
    // SaveKey becomes SaveKey_Damaged. The next Save can then overwrite the main key without
    // losing the text.
    const std::string key = _saveKey + kDamagedSuffix;
    Log::Warning("Data with key '{}' is damaged. Using the defaults; the text is kept under '{}'.", _saveKey, key);
    platform::Preferences().SetString(key, text);
}

bool PlayerPrefsSDKAdapter::HasKey() const {
    if (_saveKey.empty()) Log::Error("Key cannot be empty.");
    return !_saveKey.empty();
}
