/*
 * Converts a clip's rotation keys between memory and JSON text. Keys enter through AddRotationData
 * or FromJson, and ToJson writes them back out in the same order. The two key helpers must agree
 * on member names: a name changed in only one of them would load as a default without any error.
 */
#include "game/characters/animation/analysis/animation_analysis_data.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using RotationData = AnimationAnalysisData::RotationData;

constexpr int kIndent = 4;

// An ordered JSON type is used, so members come out in the order listed here. Floats widen to
// double without loss and so read back unchanged. A NaN or infinity is written as null.
Json KeyToJson(const RotationData& key) {
    return {{"objectPath", key.objectPath},
            {"frame", key.frame},
            {"time", key.time},
            {"rotation", {{"x", key.rotation.x}, {"y", key.rotation.y}, {"z", key.rotation.z}}},
            {"isChild", key.isChild},
            {"rotationAxis", key.rotationAxis}};
}

// value() falls back only for an absent member, while an explicit null throws as a wrong type. The
// empty object lets the angles default one by one: a rotation holding only z = 30 gives (0, 0,
// 30).
RotationData KeyFromJson(const Json& json) {
    const Json rotation = json.value("rotation", Json::object());
    return {.objectPath = json.value("objectPath", ""),
            .frame = json.value("frame", 0),
            .time = json.value("time", 0.0f),
            .rotation = {rotation.value("x", 0.0f), rotation.value("y", 0.0f), rotation.value("z", 0.0f)},
            .isChild = json.value("isChild", false),
            .rotationAxis = json.value("rotationAxis", "")};
}

}  // namespace

void AnimationAnalysisData::ClearData() {
    animationClipName.clear();
    animationLength = frameRate = 0.0f;
    totalFrames = totalRotationChanges = 0;
    rotationChanges.clear();
}

void AnimationAnalysisData::AddRotationData(std::string objectPath, int frame, float time, Vec3 rotation, bool isChild,
                                            std::string axis) {
    // The total is counted again after the push, which replaces whatever FromJson stored: 3 loaded
    // keys with a stored total of 5 become 4 keys and a total of 4.
    rotationChanges.push_back({std::move(objectPath), frame, time, rotation, isChild, std::move(axis)});
    totalRotationChanges = static_cast<int>(rotationChanges.size());
}

std::string AnimationAnalysisData::ToJson() const {
    Json keys = Json::array();
    for (const RotationData& key : rotationChanges) keys.push_back(KeyToJson(key));
    const Json json{{"animationClipName", animationClipName},
                    {"animationLength", animationLength},
                    {"frameRate", frameRate},
                    {"totalFrames", totalFrames},
                    {"rotationChanges", keys},
                    {"totalRotationChanges", totalRotationChanges}};
    return json.dump(kIndent);
}

// The record is handed over only once every key has been read, so a throw leaves the caller with
// nothing half filled.
std::unique_ptr<AnimationAnalysisData> AnimationAnalysisData::FromJson(std::string_view json) {
    const Json record = Json::parse(json);
    auto data = std::make_unique<AnimationAnalysisData>();
    data->animationClipName = record.value("animationClipName", "");
    data->animationLength = record.value("animationLength", 0.0f);
    data->frameRate = record.value("frameRate", 0.0f);
    data->totalFrames = record.value("totalFrames", 0);
    data->totalRotationChanges = record.value("totalRotationChanges", 0);
    for (const Json& key : record.value("rotationChanges", Json::array_t{})) {
        data->rotationChanges.push_back(KeyFromJson(key));
    }
    return data;
}
