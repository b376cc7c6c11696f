#pragma once

#include <any>
#include <map>
#include <string>

namespace Game::Analytics {

using EventParameters = std::map<std::string, std::any>;

// Somewhere to send analytics events.
class IEventAnalyticsProvider {
public:
    virtual ~IEventAnalyticsProvider() = default;

    virtual void Initialize() = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const EventParameters& parameters) = 0;
};

// Sends to the platform's analytics client. An event that the client refuses is dropped with a warning.
class CustomEventAnalyticsProvider : public IEventAnalyticsProvider {
public:
    void Initialize() override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const EventParameters& parameters) override;

private:
    bool _isInitialized = false;
};

}  // namespace Game::Analytics
