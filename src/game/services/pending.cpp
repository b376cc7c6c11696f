/*
 * Gives methods of three services bodies without effect: tracking a spawned item and showing the
 * view do nothing, a registered handler is dropped, and the configuration client answers with
 * empty results and "not initialized".
 */
#include "game/services/ads/coffee_breakfast_view.h"
#include "game/services/analytics/analytics_events_controller.h"
#include "game/services/remote_config/firebase_remote_config_manager.h"

void AnalyticsEventsController::TrackItemSpawned(ItemType, const std::string&) {}

void CoffeeBreakfastView::Appear() {}

Ref<FirebaseRemoteConfigManager> FirebaseRemoteConfigManager::EnsureInitialized() { return {}; }
void FirebaseRemoteConfigManager::RegisterOnConfigUpdated(engine::Tracked*, std::function<void()>) {}
bool FirebaseRemoteConfigManager::IsInitialized() { return false; }
std::shared_ptr<GlobalConfigData> FirebaseRemoteConfigManager::GetAsGlobalConfigData() { return {}; }
