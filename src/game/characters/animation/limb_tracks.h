#pragma once

#include <array>
#include <map>

#include "game/characters/animation/analysis/animation_analysis_parser.h"

inline constexpr std::array<std::string_view, 6> kAnimatedLimbs{"Front Hand", "Front Leg", "Body",
                                                                "Head",       "Back Hand", "Back Leg"};

// The limb that a record's object stands for, going by the words in its path; empty for none.
std::string_view LimbNameOfPath(std::string_view objectPath);

// Each limb's keys in order of frame. Where several objects stand for one limb, the last counts.
std::map<std::string_view, AnimationAnalysisParser::Keys> LimbTracks(AnimationAnalysisParser::Record data);
