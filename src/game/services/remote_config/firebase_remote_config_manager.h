#pragma once

#include <functional>
#include <memory>

#include "game/prelude.h"

struct GlobalConfigData;

// Fetches the remote configuration, once a run.
class FirebaseRemoteConfigManager : public Component {
public:
    // Finds or makes the client; making it starts the fetch.
    static Ref<FirebaseRemoteConfigManager> EnsureInitialized();
    // The handler runs after each completed fetch. An owner holds at most one.
    static void RegisterOnConfigUpdated(engine::Tracked* owner, std::function<void()> handler);
    // Whether a fetch has completed.
    static bool IsInitialized();
    // Writes the remote values into the live record, and gives that record.
    static std::shared_ptr<GlobalConfigData> GetAsGlobalConfigData();
};
