#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"

namespace engine {

struct MonoSamples {
    std::vector<std::int16_t> Values;
    int Rate = 0;
};

// A sound file. Nothing is read before it is needed; a malformed file throws an AssetError then.
class AudioClip : public Asset {
public:
    std::filesystem::path File;

    // In seconds, at a pitch of 1.
    float Length() const;
    MonoSamples Decode() const;

private:
    mutable std::optional<float> _length;
};

// One file below assets/sounds, such as "tutorial/english_1". Throws an AssetError when it is missing.
Ref<AudioClip> LoadAudioClip(std::string_view name);
// Every variant of a sound: "weapons/pistol" gives "pistol_1", "pistol_2" and so on. Throws when there is none.
std::vector<Ref<AudioClip>> LoadAudioClips(std::string_view sound);

}  // namespace engine
