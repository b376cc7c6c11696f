#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/math.h"
#include "engine/core/state.h"

namespace engine {

class AudioSource;

// Moves the playing sources along, and lends the device's voices to those that matter most. Until it is given a device
// nothing is decoded or mixed, and the sources behave just the same.
class AudioMixer : public System {
public:
    // Without a sound card the game plays on in silence. The clips loaded by then are decoded on another thread; one
    // that cannot be throws its AssetError from a later Settle.
    void UseSpeakers();
    // For tests: what would be heard comes from the device's Render.
    AudioDevice& UseMemory();

    void Settle() override;

private:
    friend class AudioSource;

    struct Candidate {
        AudioSource* source;
        VoiceSettings settings;
    };

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Silence(AudioSource& source);

    void CloseDevice();
    void AdvanceSources();
    void RankCandidates();
    void ShareVoices();
    static VoiceSettings Hear(AudioSource& source, Vec2 listener);

    std::unique_ptr<AudioDevice> _device;
    // Oldest first.
    std::vector<Ref<AudioSource>> _playing;
    std::vector<Candidate> _candidates;
};

}  // namespace engine
