/*
 * Sorts a record's rotation keys by the limb they drive, matching words in object paths.
 * MovementByAnimator looks the resulting tracks up by limb name.
 */
#include "game/characters/animation/limb_tracks.h"

#include "engine/core/text.h"

// The order of tests decides: "Body/Left Arm" is "Front Hand", because arms are tested before the
// body. An arm or leg without a side gives an empty name. The returned views point at literals, so
// they outlive the path and can serve as map keys.
std::string_view LimbNameOfPath(std::string_view objectPath) {
    const auto has = [objectPath](std::string_view word) { return engine::ContainsIgnoringCase(objectPath, word); };
    const auto bySide = [&has](std::string_view front, std::string_view back) {
        if (has("front") || has("left")) return front;
        return has("back") || has("right") ? back : std::string_view();
    };
    if (has("hand") || has("arm")) return bySide("Front Hand", "Back Hand");
    if (has("leg") || has("foot")) return bySide("Front Leg", "Back Leg");
    if (has("body") || has("torso")) return "Body";
    return has("head") ? "Head" : "";
}

std::map<std::string_view, AnimationAnalysisParser::Keys> LimbTracks(AnimationAnalysisParser::Record data) {
    std::map<std::string_view, AnimationAnalysisParser::Keys> tracks;
    for (const std::string& path : AnimationAnalysisParser::GetObjectsWithRotations(data)) {
        const std::string_view limb = LimbNameOfPath(path);
        if (limb.empty()) continue;
        tracks[limb] = AnimationAnalysisParser::GetRotationsForObject(data, path);
        // A stable sort keeps record order among keys of the same frame, so a search by frame
        // finds the first one recorded.
        std::ranges::stable_sort(tracks[limb], {}, &AnimationAnalysisData::RotationData::frame);
    }
    return tracks;
}
