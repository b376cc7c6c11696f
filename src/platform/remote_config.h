#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "platform/date_time.h"
#include "platform/dependency_status.h"

namespace platform {

// Static means that neither the server nor the defaults hold the key.
enum class ConfigSource { Static, Default, Remote };

// A configuration value is text until it is read. A read throws std::invalid_argument when the text is not of that
// type.
struct ConfigValue {
    std::string Key;
    std::string Text;
    ConfigSource Source = ConfigSource::Static;

    // Always finite.
    double AsDouble() const;
    std::int64_t AsInteger() const;
    // true, yes, on and 1, or their opposites, in either case.
    bool AsBool() const;
};

enum class FetchStatus { Pending, Success, Failure };
std::string_view NameOf(FetchStatus status);

struct FetchInfo {
    // Of the last fetch that succeeded.
    std::optional<Instant> FetchTime;
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    std::optional<Instant> ThrottledUntil;
};

// Values that a server can change. What is fetched counts only once it is activated. This base has no server.
class RemoteConfigClient : public engine::Tracked {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual DependencyStatus CheckDependencies() const { return DependencyStatus::Unavailable; }
    void SetDefaults(Values defaults) { _defaults = std::move(defaults); }
    // Asks the server unless the last fetch is younger than `cacheExpiry`. Throws when that fails.
    engine::Routine Fetch(std::chrono::seconds cacheExpiry);
    // Whether that changed any value.
    bool Activate();

    ConfigValue Value(std::string_view key) const;
    const FetchInfo& Info() const { return _info; }

protected:
    // Sets _fetched, or throws.
    virtual engine::Routine Download();

    Values _active;
    std::optional<Values> _fetched;

private:
    Values _defaults;
    FetchInfo _info;
};

RemoteConfigClient& RemoteConfig();

}  // namespace platform
