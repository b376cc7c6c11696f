#pragma once

#include <map>

#include "game/prelude.h"
#include "game/shell/serialized_dictionary.h"

namespace Game::Audio {

// How loud sounds are left in a crowd of a given size.
class MultySoundProfile : public engine::Asset {
public:
    static constexpr std::string_view kPath = "MultySoundProfile";

    // Each volume holds for crowds up to its key.
    SerializedDictionary<int, float> _volumeByAmounts{{1, 1.0f}, {3, 0.8f}, {5, 0.6f}, {8, 0.4f}};
    // For crowds beyond the largest key.
    float _volumeOutOfRange = 0.25f;

    std::map<int, float> VolumeByAmounts() const { return _volumeByAmounts.ConvertToDictionary(); }
    float VolumeOutOfRange() const { return _volumeOutOfRange; }
};

}  // namespace Game::Audio
