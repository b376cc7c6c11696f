/*
 * Turns loosely typed event parameters into the platform's own and hands the event to its
 * analytics client. Both LogEvent overloads do nothing before Initialize, then write to the log
 * and pass through Send, which converts first and keeps the client's exceptions away from the
 * game.
 */
#include "game/services/analytics/event_analytics_provider.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "platform/analytics.h"

namespace Game::Analytics {
namespace {

namespace Log = engine::Log;

// The pointer form of any_cast matches the exact type and gives null otherwise, so a type that is
// not listed, such as unsigned, falls through to the last line.
platform::AnalyticsParameter ToParameter(const std::string& name, const std::any& value) {
    if (const auto* integer = std::any_cast<int>(&value)) return {name, std::int64_t{*integer}};
    if (const auto* integer = std::any_cast<std::int64_t>(&value)) return {name, *integer};
    if (const auto* real = std::any_cast<float>(&value)) return {name, double{*real}};
    if (const auto* real = std::any_cast<double>(&value)) return {name, *real};
    if (const auto* text = std::any_cast<std::string>(&value)) return {name, *text};
    if (const auto* text = std::any_cast<const char*>(&value)) return {name, *text};
    // Flags travel as text, while numbers keep a numeric type.
    if (const auto* flag = std::any_cast<bool>(&value)) return {name, *flag ? "True" : "False"};
    // An unlisted type sends its class name in place of the value, and an empty any sends empty
    // text, so the parameter is still present.
    return {name, value.has_value() ? engine::ClassName(value.type()) : ""};
}

void Send(const std::string& eventName, const EventParameters& parameters) {
    std::vector<platform::AnalyticsParameter> converted;
    for (const auto& [name, value] : parameters) converted.push_back(ToParameter(name, value));
    // Catches what derives from std::exception, so a failing client costs one event and not the
    // caller's frame.
    try {
        platform::Analytics().LogEvent(eventName, converted);
    } catch (const std::exception& error) {
        Log::Warning("[EventAnalytics] Firebase is not initialized or error: {}", error.what());
    }
}

}  // namespace

void CustomEventAnalyticsProvider::Initialize() {
    _isInitialized = true;
    Log::Info("[CustomEventAnalyticsProvider] Initialized successfully.");
}

void CustomEventAnalyticsProvider::LogEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    Log::Info("[EventAnalytics] -> Event: {}", eventName);
    Send(eventName, {});
}

void CustomEventAnalyticsProvider::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    if (!_isInitialized) return;
    Log::Info("[EventAnalytics] -> Event: {} with {} parameters.", eventName, parameters.size());
    Send(eventName, parameters);
}

}  // namespace Game::Analytics
