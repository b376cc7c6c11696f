#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"
#include "platform/date_time.h"

// The rotation keys of one animation clip: which object turns to which angle in which frame.
class AnimationAnalysisData : public engine::Asset {
public:
    struct RotationData {
        std::string objectPath;
        int frame = 0;
        float time = 0.0f;
        // Euler angles; a flat figure uses only z.
        Vec3 rotation{};
        bool isChild = false;
        std::string rotationAxis;

        bool operator==(const RotationData&) const = default;
    };

    std::string animationClipName;
    float animationLength = 0.0f;
    float frameRate = 0.0f;
    int totalFrames = 0;
    std::vector<RotationData> rotationChanges;
    // Stored, and not counted again on loading.
    int totalRotationChanges = 0;
    // Never stored.
    platform::DateTime analysisDate;

    // Keeps the date.
    void ClearData();
    void AddRotationData(std::string objectPath, int frame, float time, Vec3 rotation, bool isChild, std::string axis);

    std::string ToJson() const;
    // Missing members keep their defaults, and unknown ones are ignored. Throws on malformed text or a wrong type.
    static std::unique_ptr<AnimationAnalysisData> FromJson(std::string_view json);
};
