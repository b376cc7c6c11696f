#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class AudioClip;
}

namespace Game::Audio {

// One kind of sound: its clips, and the ranges from which each play draws its volume, pitch and delay.
class SoundProfile : public engine::Asset {
public:
    std::vector<Ref<engine::AudioClip>> clips;
    float baseVolume = 1.0f;
    Vec2 randomVolume{1.0f, 1.0f};
    Vec2 pitchRange{1.0f, 1.0f};
    float spatialBlend = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 50.0f;
    Vec2 randomDelay{};
    bool loop = false;
};

}  // namespace Game::Audio
