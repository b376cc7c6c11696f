/*
 * Brings the server's configuration values into the game. Creating the client checks the
 * dependencies, hands over defaults and then fetches, activates, copies the values into shared
 * state and raises an event. Listeners can then call GetAsGlobalConfigData to put those values
 * into the live record. The state lives outside the client object, so the static methods can
 * answer without one. The table from RemoteKeys drives the defaults, the reading, the merging and
 * the log alike.
 */
#include "game/services/remote_config/firebase_remote_config_manager.h"

#include <limits>

#include "game/services/remote_config/remote_values.h"
#include "game/shell/config/global_config_controller.h"
#include "platform/device.h"
#include "platform/remote_config.h"

namespace {

// A second name for InterstitialCount, which wins when the server holds it.
constexpr const char* kCountOnFocusKey = "CountInterstitialsOnFocus";

// IsInitialized goes up at the first completed refresh and is not lowered here, so a later failure
// leaves it up along with the earlier values.
struct ClientState : engine::Tracked {
    RemoteValues Values;
    bool IsInitialized = false;
    bool IsFetching = false;
    std::optional<platform::Instant> LastFetchTime;
    Event<> OnConfigUpdated;
};

ClientState& Shared() { return engine::State<ClientState>(); }

// Lowers the flag however the fetch ends, also when its routine is stopped.
class FetchingScope {
public:
    FetchingScope() { _state->IsFetching = true; }
    FetchingScope(const FetchingScope&) = delete;
    FetchingScope& operator=(const FetchingScope&) = delete;
    // The routine may be destroyed after the state is gone, so the reference is tested first.
    ~FetchingScope() {
        if (_state) _state->IsFetching = false;
    }

private:
    Ref<ClientState> _state = &Shared();
};

// Refuses a number that the field cannot hold instead of letting the cast change it. For an int
// field 3000000000 is above 2147483647 and throws, with the key's name in the error.
template <typename T, typename Wide>
T Narrow(Wide number, const platform::ConfigValue& value) {
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) {
        throw std::out_of_range(fmt::format("{} is out of range: {}", value.Key, number));
    }
    return static_cast<T>(number);
}

void Read(const platform::ConfigValue& value, float& target) { target = Narrow<float>(value.AsDouble(), value); }
void Read(const platform::ConfigValue& value, int& target) { target = Narrow<int>(value.AsInteger(), value); }
void Read(const platform::ConfigValue& value, bool& target) { target = value.AsBool(); }

// Stored before the second name is read, so that a bad second name keeps the first one's value.
void ReadInterstitialCount(const platform::ConfigValue& value, float& count) {
    Read(value, count);
    const platform::ConfigValue onFocus = platform::RemoteConfig().Value(kCountOnFocusKey);
    // With a first value of 3 and a server value of 5 under the second name, the count becomes 5.
    // If the second name has only its default, 3 stays; without the test that default would
    // overwrite it.
    if (onFocus.Source == platform::ConfigSource::Remote) Read(onFocus, count);
}

std::string TextOf(std::optional<platform::Instant> time) { return time ? platform::ToIso8601(*time) : "never"; }

}  // namespace

Ref<FirebaseRemoteConfigManager> FirebaseRemoteConfigManager::EnsureInitialized() {
    if (const auto instance = TryInstance()) return instance;
    return engine::CreateObject("FirebaseRemoteConfigManager").Add<FirebaseRemoteConfigManager>();
}

void FirebaseRemoteConfigManager::RegisterOnConfigUpdated(engine::Tracked* owner, std::function<void()> handler) {
    if (!handler) return;
    // Removing first is what keeps an owner at one handler. An empty handler returns above and
    // leaves the earlier one in place.
    Shared().OnConfigUpdated.Remove(owner);
    Shared().OnConfigUpdated.Add(owner, std::move(handler));
}

bool FirebaseRemoteConfigManager::IsInitialized() { return Shared().IsInitialized; }

bool FirebaseRemoteConfigManager::IsFetching() { return Shared().IsFetching; }

std::optional<platform::Instant> FirebaseRemoteConfigManager::LastFetchTime() { return Shared().LastFetchTime; }

RemoteValues& FirebaseRemoteConfigManager::Values() { return Shared().Values; }

// The keys point to fields of RemoteValues, so the merge runs on such a copy of the record. Its
// GlobalConfigData part is then assigned back into the same record, and everyone who holds that
// record sees the change.
std::shared_ptr<GlobalConfigData> FirebaseRemoteConfigManager::GetAsGlobalConfigData() {
    std::shared_ptr<GlobalConfigData> record = ResolveBaseConfig();
    // Key by key, since the record's switches that have no key must keep their values.
    RemoteValues merged{*record};
    for (const RemoteKey& key : RemoteKeys()) {
        std::visit([&merged](auto field) { merged.*field = Values().*field; }, key.Field);
    }
    *record = static_cast<const GlobalConfigData&>(merged);
    return record;
}

std::shared_ptr<GlobalConfigData> FirebaseRemoteConfigManager::ResolveBaseConfig() {
    return GlobalConfigController::GetSafeData();
}

// Makes the client if there is none, and goes straight to the fetch without a new dependency check
// or new defaults.
void FirebaseRemoteConfigManager::ManualRefresh() { EnsureInitialized()->StartRoutine(FullRefreshConfig()); }

void FirebaseRemoteConfigManager::ForceRefresh() {
    // Without a recorded client this does nothing, unlike ManualRefresh.
    if (const auto instance = RecordedInstance()) instance->StartRoutine(InitializeAndFetchConfig());
}

void FirebaseRemoteConfigManager::OnCreateInstance() {
    engine::KeepAcrossScenes(Object());
    StartRoutine(InitializeAndFetchConfig());
}

Routine FirebaseRemoteConfigManager::InitializeAndFetchConfig() {
    Log::Info("[FirebaseAdRemoteConfig] Initializing...");
    const platform::DependencyStatus status = platform::RemoteConfig().CheckDependencies();
    if (status != platform::DependencyStatus::Available) {
        Log::Error("[FirebaseAdRemoteConfig] Dependencies error: {}", NameOf(status));
        // No fetch follows and the values stay as they are. Nothing here tries again until a
        // refresh is called for.
        co_return;
    }
    SetDefaults();
    co_await FullRefreshConfig();
}

void FirebaseRemoteConfigManager::SetDefaults() {
    platform::RemoteConfigClient::Values defaults;
    // The defaults come from the current values: the built-in ones at the first start, the last
    // ones read when ForceRefresh repeats it.
    for (const RemoteKey& key : RemoteKeys()) defaults.emplace(key.Name, key.TextOf(Values()));
    defaults.emplace(kCountOnFocusKey, fmt::format("{}", Values().InterstitialCount));
    platform::RemoteConfig().SetDefaults(std::move(defaults));
}

Routine FirebaseRemoteConfigManager::FullRefreshConfig() {
    if (IsFetching()) co_return;
    const FetchingScope fetching;
    try {
        Log::Info("[FirebaseAdRemoteConfig] Starting full refresh...");
        // A cache age of zero makes Firebase ask the server instead of accepting a recent copy.
        // Fetched values do not show until they are activated, so Activate must come before the
        // values are read.
        co_await platform::RemoteConfig().Fetch(std::chrono::seconds::zero());
        const bool hasNewValues = platform::RemoteConfig().Activate();
        Shared().LastFetchTime = platform::Device().Now();
        UpdateConfigValues();
        Log::Info("[FirebaseAdRemoteConfig] {}",
                  hasNewValues ? "New config activated successfully!" : "Using cached config");
        LogDetailedConfig();
        // Raised last, so that handlers find the new values and the flag in place. IsFetching is
        // still true while they run, so a refresh started from a handler ends at once.
        Shared().IsInitialized = true;
        Shared().OnConfigUpdated.Raise();
    } catch (const std::exception& error) {
        Log::Error("[FirebaseAdRemoteConfig] Refresh error: {}", error.what());
    }
}

void FirebaseRemoteConfigManager::UpdateConfigValues() {
    try {
        // A value that cannot be read ends the loop: the keys before it have their new values, and
        // the keys after it keep the old ones.
        for (const RemoteKey& key : RemoteKeys()) {
            const platform::ConfigValue value = platform::RemoteConfig().Value(key.Name);
            if (key.Name == "InterstitialCount") {
                ReadInterstitialCount(value, Values().InterstitialCount);
            } else {
                std::visit([&value](auto field) { Read(value, Values().*field); }, key.Field);
            }
        }
    } catch (const std::exception& error) {
        Log::Error("[FirebaseAdRemoteConfig] Config parse error: {}", error.what());
    }
}

void FirebaseRemoteConfigManager::LogDetailedConfig() {
    std::string lines;
    for (const RemoteKey& key : RemoteKeys()) {
        // A heading opens a new group, with a blank line before it except at the start of the
        // text.
        if (!key.Heading.empty()) lines += fmt::format("{}\n{}", lines.empty() ? "" : "\n", key.Heading);
        lines += fmt::format("\n• {}: {}", key.Name, key.TextOf(Values()));
    }
    Log::Info("[FirebaseAdRemoteConfig Config]{}", lines);

    const platform::FetchInfo& info = platform::RemoteConfig().Info();
    Log::Info("[FirebaseAdRemoteConfig Meta]\n• Last fetch: {}\n• Status: {}\n• Throttled: {}", TextOf(info.FetchTime),
              NameOf(info.LastFetchStatus), TextOf(info.ThrottledUntil));
}
