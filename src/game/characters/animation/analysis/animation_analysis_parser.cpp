/*
 * Filters, counts and exports the keys of one record without changing it. The key and object
 * queries all go through KeysWhere, which also deals with a null record, so a new query built on
 * it needs no check of its own. The reports read the record directly and check for null
 * themselves.
 */
#include "game/characters/animation/analysis/animation_analysis_parser.h"

#include <nlohmann/json.hpp>

#include "game/characters/animation/analysis/animation_analysis_file_manager.h"

namespace AnimationAnalysisParser {
namespace {

using Key = AnimationAnalysisData::RotationData;

// The keys are copied, so the result stays valid after the record is gone.
template <typename Predicate>
Keys KeysWhere(Record data, const Predicate& holds) {
    Keys keys;
    if (data) std::ranges::copy_if(data->rotationChanges, std::back_inserter(keys), holds);
    return keys;
}

// Each path is kept once, at its first match: keys for A, B, A give A, B. The linear search keeps
// that order, at a cost that grows with keys times distinct objects.
template <typename Predicate>
std::vector<std::string> ObjectsWhere(Record data, const Predicate& holds) {
    std::vector<std::string> paths;
    for (const Key& key : KeysWhere(data, holds)) {
        if (std::ranges::find(paths, key.objectPath) == paths.end()) paths.push_back(key.objectPath);
    }
    return paths;
}

// Zero padding gives every part a fixed width, so month 3 prints as 03.
std::string DateText(const platform::DateTime& date) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.Year, date.Month, date.Day, date.Hour, date.Minute,
                       date.Second);
}

}  // namespace

Ref<AnimationAnalysisData> LoadAnalysisData(std::string_view fileName) {
    return Resources::Load<AnimationAnalysisData>(AnimationAnalysisFileManager::GetResourcesRelativePath(fileName));
}

Keys GetRotationsForObject(Record data, std::string_view objectPath) {
    return KeysWhere(data, [&](const Key& key) { return key.objectPath == objectPath; });
}

Keys GetRotationsAtFrame(Record data, int frame) {
    return KeysWhere(data, [&](const Key& key) { return key.frame == frame; });
}

Keys GetRotationsInTimeRange(Record data, float startTime, float endTime) {
    return KeysWhere(data, [&](const Key& key) { return key.time >= startTime && key.time <= endTime; });
}

std::vector<std::string> GetObjectsWithRotations(Record data) {
    return ObjectsWhere(data, [](const Key&) { return true; });
}

// The child flag belongs to the key and not to the object, so an object whose keys differ in it
// appears both here and among the root objects.
std::vector<std::string> GetChildObjectsWithRotations(Record data) {
    return ObjectsWhere(data, std::mem_fn(&Key::isChild));
}

std::vector<std::string> GetRootObjectsWithRotations(Record data) {
    return ObjectsWhere(data, [](const Key& key) { return !key.isChild; });
}

// Counts come from the list itself and not from the stored totalRotationChanges, so they hold even
// where a loaded total differs. With 5 keys, 2 of them on child objects, "ChildObjects" is 2 and
// "RootObjects" is 3, however many objects those keys share.
Report GetRotationStatistics(Record data) {
    if (!data) return Report::object();
    const Keys& keys = data->rotationChanges;
    const auto childKeys = std::ranges::count_if(keys, &Key::isChild);
    // This must start as an object, because value() throws on a null JSON value. Axes z, z, x give
    // {"z": 2, "x": 1}, and a key without an axis is counted under the empty name.
    Report axes = Report::object();
    for (const Key& key : keys) axes[key.rotationAxis] = axes.value(key.rotationAxis, 0) + 1;

    return {{"TotalRotations", keys.size()},
            {"UniqueObjects", GetObjectsWithRotations(data).size()},
            {"ChildObjects", childKeys},
            {"RootObjects", std::ssize(keys) - childKeys},
            {"AnimationLength", data->animationLength},
            {"FrameRate", data->frameRate},
            {"TotalFrames", data->totalFrames},
            {"AnalysisDate", DateText(data->analysisDate)},
            {"AxisDistribution", axes}};
}

Report ExportData(Record data) {
    if (!data) return Report::object();
    Report objects = Report::object();
    // Indexing by a new path creates a null entry, which the first push_back turns into an array.
    // Keys of one object thus gather in record order even when other objects' keys lie between
    // them.
    for (const Key& key : data->rotationChanges) {
        objects[key.objectPath].push_back({{"frame", key.frame},
                                           {"time", key.time},
                                           {"rotation", {key.rotation.x, key.rotation.y, key.rotation.z}},
                                           {"axis", key.rotationAxis},
                                           {"isChild", key.isChild}});
    }
    return {{"animationName", data->animationClipName},
            {"length", data->animationLength},
            {"frameRate", data->frameRate},
            {"totalFrames", data->totalFrames},
            {"analysisDate", DateText(data->analysisDate)},
            {"rotationsByObject", objects}};
}

void PrintAnalysisInfo(Record data) {
    if (!data) {
        Log::Info("No analysis data provided");
        return;
    }
    Log::Info("=== ANIMATION ANALYSIS INFO ===");
    Log::Info("Animation: {}", data->animationClipName);
    Log::Info("Length: {:.2f}s", data->animationLength);
    Log::Info("Frame Rate: {} FPS", data->frameRate);
    Log::Info("Total Frames: {}", data->totalFrames);
    Log::Info("Analysis Date: {}", DateText(data->analysisDate));
    Log::Info("Total Rotations: {}", data->rotationChanges.size());
    Log::Info("Objects with rotations: {}", GetObjectsWithRotations(data).size());
    Log::Info("Child objects: {}", GetChildObjectsWithRotations(data).size());
    Log::Info("Root objects: {}", GetRootObjectsWithRotations(data).size());
    Log::Info("=== END INFO ===");
}

}  // namespace AnimationAnalysisParser
