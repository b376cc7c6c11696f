/*
 * Loads a record at start and then runs the parser's queries on it, dropping their results. The
 * public getters pass through Record(), which warns about a missing record but still hands on the
 * null, and the parser turns that into an empty result.
 */
#include "game/characters/animation/analysis/animation_analysis_example.h"

#include <nlohmann/json.hpp>

namespace Parser = AnimationAnalysisParser;

namespace {

constexpr int kSampleFrame = 10;
constexpr float kSampleStart = 0.5f;
constexpr float kSampleEnd = 1.0f;

}  // namespace

Parser::Keys AnimationAnalysisExample::GetObjectRotations(std::string_view objectPath) const {
    return Parser::GetRotationsForObject(Record(), objectPath);
}

Parser::Keys AnimationAnalysisExample::GetFrameRotations(int frame) const {
    return Parser::GetRotationsAtFrame(Record(), frame);
}

Parser::Keys AnimationAnalysisExample::GetTimeRangeRotations(float startTime, float endTime) const {
    return Parser::GetRotationsInTimeRange(Record(), startTime, endTime);
}

Parser::Report AnimationAnalysisExample::GetStatistics() const { return Parser::GetRotationStatistics(Record()); }

// A failed load ends here, so the summary and the queries run only with a record. The summary
// depends on showDebugInfo, the queries do not.
void AnimationAnalysisExample::OnStart() {
    loadedData = Parser::LoadAnalysisData(analysisFileName);
    if (!loadedData) {
        Log::Warning("Could not load analysis data: {}", analysisFileName);
        Log::Warning("Make sure the file exists in Resources/AnimationAnalysis/");
        return;
    }
    if (showDebugInfo) Parser::PrintAnalysisInfo(loadedData);
    RunEveryQuery();
}

Parser::Record AnimationAnalysisExample::Record() const {
    if (!loadedData) Log::Warning("No analysis data loaded!");
    return loadedData;
}

void AnimationAnalysisExample::RunEveryQuery() const {
    const std::vector<std::string> objects = Parser::GetObjectsWithRotations(loadedData);
    Parser::GetChildObjectsWithRotations(loadedData);
    // front() needs at least one object, and a record without keys has none.
    if (!objects.empty()) GetObjectRotations(objects.front());
    GetFrameRotations(kSampleFrame);
    // Both ends are included, so keys at exactly 0.5 and 1.0 are part of the result.
    GetTimeRangeRotations(kSampleStart, kSampleEnd);
    GetStatistics();
    Parser::ExportData(loadedData);
}
