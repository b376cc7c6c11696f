#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

// How a positional sound fades beyond its minimum distance.
enum class AudioRolloff {
    // Halves with each doubling of the distance, and fades no further beyond the maximum.
    Logarithmic,
    // Evenly, to silence at the maximum.
    Linear,
};

// A volume shared by the sources that name the group.
class AudioGroup : public Asset {
public:
    float Volume = 1.0f;
};

// The ears, usually on the camera. Without one, sounds are heard from the origin.
class AudioListener : public Component {};

// Plays one clip at a time. Its progress follows the real-time clock, whatever the time scale, and is the same with or
// without a sound card. Every setting but `Clip` may be changed while it plays.
class AudioSource : public Component {
public:
    Ref<AudioClip> Clip;
    Ref<AudioGroup> Group;
    float Volume = 1.0f;
    // The speed of playing. Its sign is ignored; at 0 the clip stands still.
    float Pitch = 1.0f;
    bool Loop = false;
    // Whenever it comes on, from the start: the first time just before its first frame, so that creation hooks can
    // still choose the clip, and then each time that it or its object is switched on again.
    bool PlayOnCreate = false;
    bool IgnoreListenerPause = false;
    // When voices run out, the highest numbers fall silent first, and among equals the quietest.
    int Priority = 128;

    // From 0, the same everywhere, to 1, heard from the object's position.
    float SpatialBlend = 0.0f;
    // For the flat share of the sound: from -1, left, to 1, right.
    float StereoPan = 0.0f;
    AudioRolloff Rolloff = AudioRolloff::Logarithmic;
    // From the listener, in the plane of the scene.
    float MinDistance = 1.0f;
    float MaxDistance = 50.0f;
    // In degrees: 0 is a point, 180 comes from both sides alike.
    float Spread = 0.0f;
    float DopplerLevel = 1.0f;

    // From the start, after `delay` real seconds. Nothing happens without a clip, or unless active and enabled.
    void Play(float delay = 0.0f);
    void Stop();
    // Also while it waits out its delay, and while it has no voice.
    bool IsPlaying() const { return static_cast<bool>(_playing); }
    // Seconds into the clip: 0 after Stop, the clip's length after it has ended.
    float Time() const { return _time; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;

private:
    friend class AudioMixer;

    void Advance(float seconds);
    bool IsSounding() const;

    Ref<AudioClip> _playing;
    float _time = 0.0f;
    float _delay = 0.0f;
    // The time that passed before the frame of Play is not the clip's.
    bool _isFresh = false;
    bool _isPaused = false;

    std::optional<int> _voice;
    std::optional<float> _lastDistance;
    float _recedingSpeed = 0.0f;
};

}  // namespace engine
