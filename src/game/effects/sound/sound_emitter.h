#pragma once

#include "game/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Game::Core {
class PhysicalEntity2D;
}

namespace Game::Audio {

class SoundProfile;

// One sound being played, on an object of its own that goes when the sound ends. A looping one waits to be destroyed.
class SoundEmitter : public Component {
public:
    Ref<engine::AudioSource> Source;
    float VolumeMultiplier = 1.0f;
    // The entity that makes the sound, if any.
    Ref<Core::PhysicalEntity2D> PhysicalEntity2D;

    void Init(float volumeMultiplier);
    void SetEntity(Ref<Core::PhysicalEntity2D> physicalEntity) { PhysicalEntity2D = physicalEntity; }
    void ConfigureFromProfile(const SoundProfile& profile);
    void Play(Ref<engine::AudioClip> clip, float volume, float pitch, float delay);
    // For a sound that has just been started; it lives as long as it takes at the new pitch.
    void Adjust(float volumeFactor, float pitchFactor);

    void OnCreate() override;

private:
    void OnFrame() override;

    void SetVolumeAndPitch(float volume, float pitch);

    float _delay = 0.0f;
    // In real seconds.
    float _lifeLeft = 0.0f;
    bool _started = false;
};

}  // namespace Game::Audio
