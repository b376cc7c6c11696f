/*
 * Turns each event into a line of JSON in the calling thread, so that its time is that of the
 * event, and leaves the file to the writer.
 */
#include "platform/desktop/file_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/desktop/files.h"
#include "platform/device.h"

namespace platform {

void FileAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    using nlohmann::json;
    json event = {{"time", ToIso8601(Device().Now())}, {"event", name}};
    for (const AnalyticsParameter& parameter : parameters) {
        event["parameters"][parameter.Name] =
            std::visit([](const auto& value) { return json(value); }, parameter.Value);
    }
    // Without an indent the event stays on one line, and invalid UTF-8 is replaced where it would
    // otherwise throw.
    _writer.Post([this, line = event.dump(-1, ' ', false, json::error_handler_t::replace) + '\n'] { Append(line); });
}

void FileAnalytics::Append(const std::string& line) const {
    // Events are minutes apart, so there is time to rewrite the file, and that never leaves half a line.
    std::string lines = engine::ReadWholeFile(_file).value_or("") + line;
    // Cuts just behind a line break, so the first line kept is whole. With a limit of 100 and 120
    // bytes, the search starts at 70; a break at 75 leaves the last 44.
    if (lines.size() > _maxBytes) lines.erase(0, lines.find('\n', lines.size() - _maxBytes / 2) + 1);
    if (const std::error_code error = ReplaceFile(_file, lines)) {
        engine::Log::Warning("[Analytics] Cannot write {}: {}", _file.string(), error.message());
    }
}

}  // namespace platform
