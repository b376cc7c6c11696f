/*
 * Fetches configuration text, activates it and reads it as typed values. Fetch awaits Download,
 * which leaves its result in _fetched; Value does not see that until Activate copies it to
 * _active. A look-up tries _active, then the defaults, and ends with an empty Static value, whose
 * typed reads throw.
 */
#include "platform/remote_config.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "platform/device.h"
#include "platform/service.h"

namespace platform {
namespace {

// Beyond it a double no longer holds every whole number.
constexpr double kLargestExactInteger = 0x1p53;

[[noreturn]] void Refuse(const ConfigValue& value, std::string_view expected) {
    // Quoted with its control characters escaped, since the text is the server's and goes to the log.
    constexpr std::size_t kShownLength = 40;
    throw std::invalid_argument(
        fmt::format("{} is not {}: {:?}", value.Key, expected, std::string_view(value.Text).substr(0, kShownLength)));
}

}  // namespace

double ConfigValue::AsDouble() const {
    const std::string_view text = engine::Trimmed(Text);
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so the end is compared as well:
    // "12px" gives 12 but is refused. "inf" and "nan" do parse, hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) Refuse(*this, "a number");
    return number;
}

std::int64_t ConfigValue::AsInteger() const {
    const double number = AsDouble();
    // "5.0" and "1e3" pass as 5 and 1000; "2.5" is refused. The limit also keeps the cast within
    // range.
    if (number != std::trunc(number) || std::abs(number) > kLargestExactInteger) Refuse(*this, "an integer");
    return static_cast<std::int64_t>(number);
}

bool ConfigValue::AsBool() const {
    const std::string word = engine::ToLower(engine::Trimmed(Text));
    if (word == "true" || word == "yes" || word == "on" || word == "1") return true;
    if (word == "false" || word == "no" || word == "off" || word == "0") return false;
    Refuse(*this, "a Boolean");
}

std::string_view NameOf(FetchStatus status) {
    if (status == FetchStatus::Pending) return "Pending";
    return status == FetchStatus::Success ? "Success" : "Failure";
}

engine::Routine RemoteConfigClient::Fetch(std::chrono::seconds cacheExpiry) {
    const bool mayUseCache = cacheExpiry.count() > 0 && _info.FetchTime.has_value();
    // With an expiry of 3600 seconds, a success at 12:00 spares the server until 13:00. Returning
    // here leaves _info untouched.
    if (mayUseCache && Device().Now() < *_info.FetchTime + cacheExpiry) co_return;
    try {
        co_await Download();
    } catch (...) {
        // FetchTime keeps the last success, so a failure does not make the cache look fresher.
        _info.LastFetchStatus = FetchStatus::Failure;
        throw;
    }
    _info.LastFetchStatus = FetchStatus::Success;
    _info.FetchTime = Device().Now();
}

engine::Routine RemoteConfigClient::Download() { throw std::runtime_error("No server is set"); }

bool RemoteConfigClient::Activate() {
    // Fetching the same values again reports no change.
    if (!_fetched || *_fetched == _active) return false;
    _active = *_fetched;
    return true;
}

ConfigValue RemoteConfigClient::Value(std::string_view key) const {
    if (const auto found = _active.find(key); found != _active.end())
        return {found->first, found->second, ConfigSource::Remote};
    if (const auto found = _defaults.find(key); found != _defaults.end())
        return {found->first, found->second, ConfigSource::Default};
    return {std::string(key), {}, ConfigSource::Static};
}

RemoteConfigClient& RemoteConfig() { return *Service<RemoteConfigClient>(); }

}  // namespace platform
