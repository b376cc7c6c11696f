#include "platform/desktop/http_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/desktop/files.h"
#include "platform/http.h"

namespace platform {
namespace {

using nlohmann::json;
using Values = RemoteConfigClient::Values;

constexpr std::size_t kMaxConfigBytes = 64 * 1024;
// A file or a server next door answers while the game is still starting. Held back for as long as a distant server
// would take, the answer finds the same listeners from whichever address it comes.
constexpr int kFewestFramesToAnswer = 12;

std::string TextOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // No type reads this, which is right; and writing out a deep enough nest would overflow the stack.
    return value.is_structured() ? value.type_name() : value.dump();
}

std::optional<Values> Parse(const std::string& text) {
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : document.items()) values[key] = TextOf(value);
    return values;
}

Values DownloadAndKeep(const std::string& url, const std::filesystem::path& copyFile, const std::stop_token& stop) {
    const HttpResponse response = Send({.Url = url, .MayReadFiles = true, .MaxBodyBytes = kMaxConfigBytes}, stop);
    if (!response.Succeeded()) throw std::runtime_error(response.Error);
    std::optional<Values> values = Parse(response.Body);
    if (!values) throw std::runtime_error("The answer is not a JSON object");

    const std::error_code error = copyFile.empty() ? std::error_code() : ReplaceFile(copyFile, response.Body);
    if (error) engine::Log::Warning("[RemoteConfig] Cannot write {}: {}", copyFile.string(), error.message());
    return std::move(*values);
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(std::string url, std::filesystem::path copyFile)
    : _url(std::move(url)), _copyFile(std::move(copyFile)) {
    _active = Parse(engine::ReadWholeFile(_copyFile).value_or("")).value_or(Values());
}

engine::Routine HttpRemoteConfig::Download() {
    const auto download = engine::State<engine::Tasks>().Run(std::bind_front(DownloadAndKeep, _url, _copyFile));
    co_await engine::Frames(kFewestFramesToAnswer);
    _fetched = co_await download;
}

}  // namespace platform
