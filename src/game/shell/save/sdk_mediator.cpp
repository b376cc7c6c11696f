/*
 * Picks one adapter when the singleton is created, then passes loads, saves and lifecycle calls to
 * it. Creation has a fixed order: choose the type, find and initialise its adapter, queue the
 * adapter's start until the warm start ends, and mark the object to outlive its scene. Without an
 * adapter, loads give the defaults and nothing is started.
 */
#include "game/shell/save/sdk_mediator.h"

#include "engine/core/text.h"
#include "game/shell/loop/warm_start_controller.h"

namespace {

// In the order of TypeSDK.
constexpr std::string_view kSdkNames[] = {"PlayerPrefs"};

}  // namespace

SaveData SDKMediator::GenerateSaveData() const {
    return _sdkAdapter ? _sdkAdapter->TryLoad<SaveData>().value_or(SaveData{}) : SaveData{};
}

void SDKMediator::OnCreateInstance() {
    LoadSDKSelection();
    InitializeAdapter();
    TryStartSdk();
    engine::KeepAcrossScenes(Object());
}

void SDKMediator::OnDestroy() {
    if (_sdkAdapter) _sdkAdapter->OnEnd();
}

void SDKMediator::LoadSDKSelection() {
    const auto config = Resources::Load<engine::TextAsset>("SDKConfig");
    if (!config) {
        Log::Warning("SDK config file not found. Using default SDK type.");
        return;
    }
    // The position found becomes the enum value, so the table must stay in step with TypeSDK. A
    // name that is not in the table leaves the default type in place.
    const auto* name = std::ranges::find(kSdkNames, engine::Trimmed(config->Text));
    if (name != std::end(kSdkNames)) _currentSDKType = static_cast<TypeSDK>(name - kSdkNames);
}

void SDKMediator::InitializeAdapter() {
    const std::string adapterName = fmt::format("{}SDKAdapter", kSdkNames[static_cast<int>(_currentSDKType)]);
    for (AbstractSDKAdapter* adapter : Resources::LoadAll<AbstractSDKAdapter>("SDKAdapters")) {
        // Matched by the object's real class, so PlayerPrefs needs an adapter whose class is
        // PlayerPrefsSDKAdapter.
        if (engine::ClassName(typeid(*adapter)) != adapterName) continue;
        _sdkAdapter = adapter;
        adapter->Init();
        return;
    }
    Log::Error("Adapter {} not found!", adapterName);
}

void SDKMediator::TryStartSdk() {
    if (!_sdkAdapter || _sdkStarted || _startQueued) return;
    _startQueued = true;
    // The callback may run later, so it checks that the mediator still exists.
    WarmStartController::RunAfterWarmEnd([self = Ref(this)] {
        if (self) self->StartSdkNow();
    });
}

void SDKMediator::StartSdkNow() {
    if (!_sdkAdapter || _sdkStarted) return;
    _sdkStarted = true;
    _startQueued = false;
    _sdkAdapter->OnStart();
}
