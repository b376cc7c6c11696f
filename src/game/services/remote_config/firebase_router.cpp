/*
 * Starts the remote configuration client only when the local configuration loads and allows the
 * server. After each completed fetch it merges the values into the record and hands that to the
 * configuration controller.
 */
#include "game/services/remote_config/firebase_router.h"

#include "game/services/remote_config/firebase_remote_config_manager.h"
#include "game/shell/config/global_config_controller.h"

void FirebaseRouter::Init() {
    const Ref<GlobalConfigSO> config = GlobalConfigSO::Load();
    if (!config || !config->Data->IsLoadFromServer) return;
    _firebaseRemoteConfigManager = FirebaseRemoteConfigManager::EnsureInitialized();
    FirebaseRemoteConfigManager::RegisterOnConfigUpdated(this, OnConfigUpdated);
}

void FirebaseRouter::OnConfigUpdated() {
    Log::Error("OnConfigUpdated...");
    GlobalConfigController::Instance()->UpdateData(FirebaseRemoteConfigManager::GetAsGlobalConfigData());
}
