#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"

namespace engine {

struct MonoSamples {
    std::vector<std::int16_t> Values;
    int Rate = 0;
};

// A sound file. Its header is read when it is first needed, which for the clips below assets/sounds is when they are
// loaded, unless ReadEveryHeader came first; a malformed file throws an AssetError then. Its samples are decoded only
// when asked for.
class AudioClip : public Asset {
public:
    std::filesystem::path File;

    // In seconds, at a pitch of 1.
    float Length() const;
    // Throws an AssetError when the file does not hold as many samples as its header promised.
    MonoSamples Decode() const { return Decoder()(); }
    // The same work, which shares nothing with the clip and so may run on any thread.
    std::function<MonoSamples()> Decoder() const;

    // Reads the header of every file below assets/sounds, once, for the clips that are loaded later. Throws an
    // AssetError that names a file that is malformed.
    static void ReadEveryHeader();

    struct Header {
        std::int64_t frames = 0;
        int rate = 0;
    };

private:
    const Header& Read() const;

    mutable std::optional<Header> _header;
};

// One file below assets/sounds, such as "tutorial/english_1". Throws an AssetError when it is missing or malformed.
Ref<AudioClip> LoadAudioClip(std::string_view name);
// Every variant of a sound: "weapons/pistol" gives "pistol_1", "pistol_2" and so on. Throws when there is none.
std::vector<Ref<AudioClip>> LoadAudioClips(std::string_view sound);

}  // namespace engine
