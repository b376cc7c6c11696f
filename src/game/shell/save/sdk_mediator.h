#pragma once

#include "game/shell/save/abstract_sdk_adapter.h"
#include "game/shell/save/save_data.h"
#include "game/shell/scene_singleton.h"

// Chooses and starts the platform adapter, and reads and writes the saved record through it. Survives scene changes.
class SDKMediator : public SceneSingleton<SDKMediator> {
public:
    static std::string NotFoundMessage() { return "SDK Mediator not found!"; }

    // Empty when no adapter was found: callers then skip their ad calls.
    Ref<AbstractSDKAdapter> SDKAdapter() const { return _sdkAdapter; }

    // Read afresh on every call; the defaults when nothing usable is stored.
    SaveData GenerateSaveData() const;
    void SaveMusicValue(float value) { SaveField(&SaveData::MusicValue, value); }
    void SaveSoundValue(float value) { SaveField(&SaveData::SoundValue, value); }
    void SaveCoins(int value) { SaveField(&SaveData::Coins, value); }
    void SaveIsEducationShown(bool value) { SaveField(&SaveData::IsEducationShown, value); }
    void SaveEventDataTimes(std::vector<EventDataTime> value) {
        SaveField(&SaveData::EventDataTimes, std::move(value));
    }

private:
    void OnCreateInstance() override;
    void OnDestroy() override;

    void LoadSDKSelection();
    void InitializeAdapter();
    void TryStartSdk();
    void StartSdkNow();

    template <typename T>
    void SaveField(T SaveData::*field, T value) {
        if (!_sdkAdapter) return;
        SaveData data = GenerateSaveData();
        data.*field = std::move(value);
        _sdkAdapter->Save(data);
    }

    TypeSDK _currentSDKType = TypeSDK::PlayerPrefs;
    Ref<AbstractSDKAdapter> _sdkAdapter;
    bool _sdkStarted = false;
    bool _startQueued = false;
};
