#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace Game::Audio {

// One kind of sound: its clips, and the ranges from which each play draws its volume, pitch and delay. The two ends
// of a range may come in either order.
class SoundProfile : public engine::Asset {
public:
    std::vector<Ref<engine::AudioClip>> clips;
    float baseVolume = 1.0f;
    Vec2 randomVolume{1.0f, 1.0f};
    Vec2 pitchRange{1.0f, 1.0f};
    float spatialBlend = 1.0f;
    engine::AudioRolloff rolloff = engine::AudioRolloff::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 50.0f;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    float stereoPan = 0.0f;
    Ref<engine::AudioGroup> mixerGroup;
    int priority = 128;
    Vec2 randomDelay{};
    bool loop = false;
    bool ignoreListenerPause = false;

    bool TryPickClip(Ref<engine::AudioClip>& clip) const;
    float PickVolume() const;
    float PickPitch() const;
    float PickDelay() const;
};

}  // namespace Game::Audio
