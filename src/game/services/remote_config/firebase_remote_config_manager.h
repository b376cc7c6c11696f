#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/shell/scene_singleton.h"
#include "platform/date_time.h"

struct GlobalConfigData;
struct RemoteValues;

// Fetches the remote configuration, once a run, and survives scene changes. The rest of the game reads the values from
// the configuration record.
class FirebaseRemoteConfigManager : public SceneSingleton<FirebaseRemoteConfigManager> {
public:
    // Finds or makes the client; making it starts the fetch.
    static Ref<FirebaseRemoteConfigManager> EnsureInitialized();
    // The handler runs after each completed fetch. An owner holds at most one.
    static void RegisterOnConfigUpdated(engine::Tracked* owner, std::function<void()> handler);

    // Whether a fetch has completed.
    static bool IsInitialized();
    static bool IsFetching();
    static std::optional<platform::Instant> LastFetchTime();
    // The built-in defaults until a fetch completes.
    static RemoteValues& Values();
    // Writes the remote values into the live record, and gives that record.
    static std::shared_ptr<GlobalConfigData> GetAsGlobalConfigData();

    // Fetches, activates and announces. Does nothing while another fetch runs.
    static Routine FullRefreshConfig();
    static void ManualRefresh();
    // Goes through the whole start again.
    static void ForceRefresh();

private:
    void OnCreateInstance() override;

    static Routine InitializeAndFetchConfig();
    static void SetDefaults();
    static void UpdateConfigValues();
    static void LogDetailedConfig();
    static std::shared_ptr<GlobalConfigData> ResolveBaseConfig();
};
