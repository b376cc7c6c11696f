#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

struct VoiceSettings {
    float Gain = 1.0f;
    float Pitch = 1.0f;
    // From -1, left, to 1, right.
    float Pan = 0.0f;
    bool Loop = false;
};

struct StereoSample {
    float Left = 0.0f;
    float Right = 0.0f;
};

// A fixed number of voices on OpenAL. It knows nothing of the scene.
class AudioDevice {
public:
    static constexpr int kVoices = 32;
    static constexpr int kMemoryRate = 44100;

    // Empty when there is no sound card.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    // A device that sounds only through Render. Throws when the library cannot make one.
    static std::unique_ptr<AudioDevice> OpenMemory();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Takes a free voice, of which there must be one, and plays the clip from `seconds` in.
    int Start(Ref<AudioClip> clip, float seconds, const VoiceSettings& settings);
    void Adjust(int voice, const VoiceSettings& settings);
    // Frees the voice. The device runs a little behind the game, so what is left of the clip still sounds.
    void Release(int voice);
    // Frees the voice with a short fade: stopping it outright would click.
    void Silence(int voice);

    std::vector<StereoSample> Render(float seconds);

    // Decodes the clips on another thread, ahead of their first play, which then waits only for a clip that is being
    // decoded right then; one that has not been reached yet is decoded then and there.
    void Prepare(const std::vector<Ref<AudioClip>>& clips);
    // Takes in what has been decoded since. Throws the AssetError of a clip that could not be.
    void Collect();

private:
    struct Connection;
    class Decoding;

    explicit AudioDevice(std::unique_ptr<Connection> connection);
    unsigned BufferOf(Ref<AudioClip> clip);
    unsigned Upload(Ref<AudioClip> clip, const MonoSamples& samples);

    std::unique_ptr<Connection> _connection;
    std::vector<unsigned> _voices;
    // Longest free first, which gives the others time to die away.
    std::deque<int> _freeVoices;
    std::map<Ref<AudioClip>, unsigned> _buffers;
    // Those handed to the other thread and not taken in yet.
    std::map<const AudioClip*, Ref<AudioClip>> _preparing;
    // Last, so that its thread stops before anything that it hands over to.
    std::unique_ptr<Decoding> _decoding;
};

}  // namespace engine
