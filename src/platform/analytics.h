#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// Takes the game's analytics events. This base drops them.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    // May throw when the client is not ready.
    virtual void LogEvent(const std::string& /*name*/, const std::vector<AnalyticsParameter>& /*parameters*/) {}
};

AnalyticsClient& Analytics();

}  // namespace platform
