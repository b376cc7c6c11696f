/*
 * Builds the paths of animation records and reads or writes them, as assets through the resource
 * system or as JSON files in the same folder. File operations run inside Attempt, which turns an
 * exception into a logged error and an empty result. Callers therefore check the returned value
 * and need no try block.
 */
#include "game/characters/animation/analysis/animation_analysis_file_manager.h"

#include "platform/desktop/files.h"

namespace AnimationAnalysisFileManager {
namespace {

namespace fs = std::filesystem;

// The JSON copy lies beside the asset: "Walk" gives Assets/Resources/AnimationAnalysis/Walk.json.
fs::path JsonPath(std::string_view fileName) { return GetResourcesPath() / fmt::format("{}.json", fileName); }

// The operation's result, or an empty one after a logged error.
template <typename Operation>
auto Attempt(std::string_view purpose, const Operation& operation) -> decltype(operation()) {
    // The empty result is a value-initialised one: false for bool, null for a pointer, no elements
    // for a vector. An operation's return type must therefore allow construction from {}. Only
    // exceptions derived from std::exception are caught.
    try {
        return operation();
    } catch (const std::exception& error) {
        Log::Error("Failed to {}: {}", purpose, error.what());
        return {};
    }
}

}  // namespace

fs::path GetResourcesPath() { return fs::path("Assets/Resources") / RESOURCES_FOLDER; }

fs::path GetFullPath(std::string_view fileName) {
    return GetResourcesPath() / fmt::format("{}{}", fileName, FILE_EXTENSION);
}

// Resource names carry neither the root folder nor an extension: "Walk" gives
// "AnimationAnalysis/Walk".
std::string GetResourcesRelativePath(std::string_view fileName) {
    return fmt::format("{}/{}", RESOURCES_FOLDER, fileName);
}

bool SaveAnalysisData(const AnimationAnalysisData& /*data*/, std::string_view /*fileName*/) {
    return Attempt("save analysis data", [] {
        fs::create_directories(GetResourcesPath());
        Log::Warning(
            "Asset database operations are available only in the editor. Built games use SaveAsJson and "
            "LoadFromJson.");
        return false;
    });
}

Ref<AnimationAnalysisData> LoadAnalysisData(std::string_view fileName) {
    return Attempt("load analysis data", [&] {
        const auto data = Resources::Load<AnimationAnalysisData>(GetResourcesRelativePath(fileName));
        if (!data) Log::Warning("No analysis data found for: {}", fileName);
        return data;
    });
}

bool SaveAsJson(const AnimationAnalysisData& data, std::string_view fileName) {
    return Attempt("save JSON data", [&] {
        const fs::path path = JsonPath(fileName);
        // ReplaceFile reports failure by an error code, which is thrown so that Attempt logs it
        // like any other failure.
        if (const std::error_code error = platform::ReplaceFile(path, data.ToJson())) throw std::system_error(error);
        Log::Info("Analysis data saved as JSON to: {}", path.string());
        return true;
    });
}

std::unique_ptr<AnimationAnalysisData> LoadFromJson(std::string_view fileName) {
    // The return type is spelled out because the bare {} below gives the compiler nothing to
    // deduce from.
    return Attempt("load JSON data", [&]() -> std::unique_ptr<AnimationAnalysisData> {
        const fs::path path = JsonPath(fileName);
        // An absent file is only a warning, while an unreadable or malformed one is logged as an
        // error. The caller gets null in each case.
        if (!fs::exists(path)) {
            Log::Warning("No JSON file found: {}", path.string());
            return {};
        }
        const std::optional<std::string> text = engine::ReadWholeFile(path);
        if (!text) throw std::runtime_error(path.string() + " cannot be read");
        auto data = AnimationAnalysisData::FromJson(*text);
        Log::Info("Analysis data loaded from JSON: {}", path.string());
        return data;
    });
}

std::vector<std::string> GetAvailableAnalysisFiles() {
    return Attempt("get available files", [] {
        std::vector<std::string> names;
        // directory_iterator throws on a missing folder, so that case is answered first with an
        // empty list and no error.
        if (!fs::exists(GetResourcesPath())) return names;
        for (const fs::directory_entry& file : fs::directory_iterator(GetResourcesPath())) {
            // Only the asset extension counts, so a record saved just as JSON is not listed.
            // "Walk.asset" is returned as "Walk", the form the loading functions take.
            if (file.is_regular_file() && file.path().extension() == FILE_EXTENSION)
                names.push_back(file.path().stem());
        }
        return names;
    });
}

}  // namespace AnimationAnalysisFileManager
