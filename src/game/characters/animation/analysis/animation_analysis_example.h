#pragma once

#include "game/characters/animation/analysis/animation_analysis_parser.h"

// A demonstration: loads one record when it starts, prints its summary, and runs every query once.
class AnimationAnalysisExample : public Component {
public:
    std::string analysisFileName = AnimationAnalysisParser::kDefaultRecord;
    bool showDebugInfo = true;
    Ref<AnimationAnalysisData> loadedData;

    // These warn when no record is loaded.
    AnimationAnalysisParser::Keys GetObjectRotations(std::string_view objectPath) const;
    AnimationAnalysisParser::Keys GetFrameRotations(int frame) const;
    AnimationAnalysisParser::Keys GetTimeRangeRotations(float startTime, float endTime) const;
    AnimationAnalysisParser::Report GetStatistics() const;

    void OnStart() override;

private:
    AnimationAnalysisParser::Record Record() const;
    void RunEveryQuery() const;
};
