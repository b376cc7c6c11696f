/*
 * Reads all preferences when constructed and afterwards writes the whole set anew through the
 * worker. Parse accepts nothing but a flat object of strings, ints and floats; for any other
 * content the constructor moves the file aside and starts without values. If even that fails, the
 * store becomes read-only.
 */
#include "platform/desktop/file_preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/desktop/files.h"

namespace platform {
namespace {

using nlohmann::json;

// Compares as double, before a conversion to T could lose the value: 3000000000 does not fit an
// int.
template <typename T>
bool Fits(const json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

std::optional<PreferenceStore::Values> Parse(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which is not an object either.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    PreferenceStore::Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && Fits<int>(value)) {
            values[key] = value.get<int>();
        } else if (value.is_number_float() && Fits<float>(value)) {
            values[key] = value.get<float>();
        } else {
            // One value of another kind, such as null or a list, rejects the whole file. Skipping
            // it would lose it at the next write.
            return std::nullopt;
        }
    }
    return values;
}

std::string Serialize(const PreferenceStore::Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values) {
        // JSON has no way to write these, and one of them must not cost the player the whole file.
        if (const float* real = std::get_if<float>(&value); real && !std::isfinite(*real)) continue;
        // Each value keeps its type: a float of 2 is written as 2.0, which Parse reads as a float
        // again, not as an int.
        document[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    return document.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) return;
    // An empty or unreadable file ends up as empty text, which does not parse, so it is set aside
    // as well.
    if (auto values = Parse(engine::ReadWholeFile(_file).value_or(""))) {
        _values = std::move(*values);
    } else {
        SetDamagedFileAside();
    }
}

// Done here because a virtual call from the base class's destructor would no longer reach this
// Write.
FilePreferences::~FilePreferences() { Save(); }

void FilePreferences::Write(const Values& values) {
    if (_isReadOnly) return;
    // The task owns a copy of the full set, so later changes do not touch it.
    _writer.PostInstead([this, values] {
        if (const std::error_code error = ReplaceFile(_file, Serialize(values))) ReportFailure(error);
    });
}

void FilePreferences::SetDamagedFileAside() {
    std::error_code error;
    std::filesystem::path aside;
    // Looks for a free name, so that earlier damaged files survive: if 1 and 2 are taken, it
    // becomes 3.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    std::filesystem::rename(_file, aside, error);
    if (error) {
        // The damaged file is still in its place, and a write would destroy what might be rescued
        // from it.
        _isReadOnly = true;
        ReportFailure(error);
        return;
    }
    engine::Log::Warning("[Preferences] The file is damaged and was set aside as {}", aside.string());
}

void FilePreferences::ReportFailure(const std::error_code& error) {
    // The constructor gets here only after setting _isReadOnly, which keeps Write from posting, so
    // it never shares this flag with the worker.
    if (std::exchange(_hasReportedFailure, true)) return;
    const std::string message =
        fmt::format("Cannot write {}: {}. Progress is not saved.", _file.string(), error.message());
    engine::Log::Error("[Preferences] {}", message);
    // The log lives in the same folder, so it may not get there either.
    fmt::print(stderr, "{}\n", message);
}

}  // namespace platform
