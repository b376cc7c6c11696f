#pragma once

#include <filesystem>

#include "game/characters/animation/analysis/animation_analysis_data.h"

// The files of animation records, for authoring; they lie below the working directory. Nothing here throws: a failure
// is logged, and gives false or nothing.
namespace AnimationAnalysisFileManager {

inline constexpr std::string_view RESOURCES_FOLDER = "AnimationAnalysis";
inline constexpr std::string_view FILE_EXTENSION = ".asset";

std::filesystem::path GetResourcesPath();
std::filesystem::path GetFullPath(std::string_view fileName);
std::string GetResourcesRelativePath(std::string_view fileName);

// Only an editor writes assets: this makes the folder, warns and gives false.
bool SaveAnalysisData(const AnimationAnalysisData& data, std::string_view fileName);
Ref<AnimationAnalysisData> LoadAnalysisData(std::string_view fileName);
bool SaveAsJson(const AnimationAnalysisData& data, std::string_view fileName);
std::unique_ptr<AnimationAnalysisData> LoadFromJson(std::string_view fileName);
// The names of the asset files.
std::vector<std::string> GetAvailableAnalysisFiles();

}  // namespace AnimationAnalysisFileManager
