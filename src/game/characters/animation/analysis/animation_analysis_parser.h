#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/characters/animation/analysis/animation_analysis_data.h"

// Read-only queries of an animation record. Keys come in the record's order, objects in order of first appearance, and
// a missing record gives an empty result.
namespace AnimationAnalysisParser {

using Record = const AnimationAnalysisData*;
using Keys = std::vector<AnimationAnalysisData::RotationData>;
using Report = nlohmann::ordered_json;

inline constexpr const char* kDefaultRecord = "MyAnimationAnalysis";

// Empty, without a message, when there is none of that name.
Ref<AnimationAnalysisData> LoadAnalysisData(std::string_view fileName);

Keys GetRotationsForObject(Record data, std::string_view objectPath);
Keys GetRotationsAtFrame(Record data, int frame);
// Both ends count.
Keys GetRotationsInTimeRange(Record data, float startTime, float endTime);

std::vector<std::string> GetObjectsWithRotations(Record data);
std::vector<std::string> GetChildObjectsWithRotations(Record data);
std::vector<std::string> GetRootObjectsWithRotations(Record data);

// "ChildObjects" and "RootObjects" count keys, whereas the printed summary counts objects.
Report GetRotationStatistics(Record data);
Report ExportData(Record data);
void PrintAnalysisInfo(Record data);

}  // namespace AnimationAnalysisParser
