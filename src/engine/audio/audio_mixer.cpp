/*
 * Shares the device's voices among the playing sources. Once per Settle it takes in decoded clips,
 * advances the sources, ranks those that can be heard and gives the foremost a voice. A source
 * without a voice still moves on in time, with or without a device, so it can come back in the
 * middle of its clip. A source's _voice is a number on the current device, and has to be reset
 * whenever that voice is given back.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// 60 dB below full volume. A source at or under it gives up its voice.
constexpr float kInaudibleGain = 0.001f;
// The ears are this far in front of the scene, so that a sound crosses from side to side gradually.
constexpr float kListeningDepth = 10.0f;
constexpr float kSpeedOfSound = 343.0f;
// A faster change of distance is a jump of the camera or the object, not a motion.
constexpr float kFastestMotion = 60.0f;
// The share of each frame's speed that is taken up: physics steps do not fall evenly on frames.
constexpr float kSpeedSmoothing = 0.1f;

float Attenuation(const AudioSource& source, float distance) {
    if (distance <= source.MinDistance) return 1.0f;
    if (source.Rolloff == AudioRolloff::Logarithmic) return source.MinDistance / std::min(distance, source.MaxDistance);
    return distance >= source.MaxDistance ? 0.0f : InverseLerp(source.MaxDistance, source.MinDistance, distance);
}

// The sine of the angle to the sound: 10 to the right gives 10 / 14.1 = 0.71. Spread draws it to
// the middle, which it reaches at 180 degrees, and beyond that swaps the sides.
float Direction(const AudioSource& source, Vec2 offset) {
    return offset.x / std::hypot(offset.x, kListeningDepth) * std::cos(source.Spread * kDegToRad / 2.0f);
}

// Receding at 34.3 gives 343 / 377.3 = 0.91, a lower pitch; approaching raises it. The clamp keeps
// the divisor at 283 or more.
float DopplerShift(float recedingSpeed) {
    return kSpeedOfSound / (kSpeedOfSound + Clamp(recedingSpeed, -kFastestMotion, kFastestMotion));
}

}  // namespace

void AudioMixer::UseSpeakers() {
    CloseDevice();
    _device = AudioDevice::OpenSpeakers();
    if (!_device) {
        Log::Warning("[Audio] No sound device: playing on in silence");
        return;
    }
    _device->Prepare(Resources::LoadAll<AudioClip>());
}

AudioDevice& AudioMixer::UseMemory() {
    CloseDevice();
    _device = AudioDevice::OpenMemory();
    return *_device;
}

void AudioMixer::CloseDevice() {
    EraseDestroyed(_playing);
    // Has to happen while the device still exists; a voice number kept past this would point into
    // the next device.
    for (const Ref<AudioSource>& source : _playing) Silence(*source);
    _device.reset();
}

void AudioMixer::Add(AudioSource& source) { _playing.emplace_back(source); }

void AudioMixer::Remove(AudioSource& source) {
    Silence(source);
    std::erase(_playing, Ref<AudioSource>(source));
}

void AudioMixer::Silence(AudioSource& source) {
    // Only ShareVoices hands out voices, and it runs only with a device, so a source that has one
    // implies a _device.
    if (source._voice) _device->Silence(*source._voice);
    source._voice.reset();
}

void AudioMixer::Settle() {
    if (_device) _device->Collect();
    AdvanceSources();
    if (!_device || _playing.empty()) return;
    RankCandidates();
    ShareVoices();
}

void AudioMixer::AdvanceSources() {
    // A source that was started while its object was being destroyed gets no OnDisable.
    EraseDestroyed(_playing);
    for (const Ref<AudioSource>& source : _playing) {
        if (source->IsPlaying()) source->Advance(Time::RealDelta());
        // Asked again, because Advance may just have reached the end of the clip. The voice is
        // then released and not silenced, so that the last of it is still heard.
        if (source->IsPlaying() || !source->_voice) continue;
        _device->Release(*source->_voice);
        source->_voice.reset();
    }
    std::erase_if(_playing, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
}

void AudioMixer::RankCandidates() {
    const Ref<AudioListener> listener = Find<AudioListener>();
    const Vec2 ears = listener ? listener->Position() : Vec2{};

    _candidates.clear();
    // Newest first: among equals, a fresh hit matters more than the tail of an old one.
    for (const Ref<AudioSource>& source : std::views::reverse(_playing)) {
        // Called even for a source that will not be heard, because it also keeps track of the
        // distance for the Doppler shift.
        const VoiceSettings settings = Hear(*source, ears);
        if (source->IsSounding() && settings.Gain > kInaudibleGain) {
            _candidates.push_back({source.Get(), settings});
        } else {
            Silence(*source);
        }
    }
    if (std::ssize(_candidates) <= AudioDevice::kVoices) return;
    std::ranges::stable_sort(_candidates, {}, [](const Candidate& candidate) {
        // The lowest Priority number comes first, and within it the loudest. The sort is stable,
        // which keeps the newest first among equals.
        return std::pair(candidate.source->Priority, -candidate.settings.Gain);
    });
}

void AudioMixer::ShareVoices() {
    // The surplus gives up its voices before any are started, which leaves a free one for each
    // candidate that Start is called for.
    for (; std::ssize(_candidates) > AudioDevice::kVoices; _candidates.pop_back()) Silence(*_candidates.back().source);

    for (const auto& [source, settings] : _candidates) {
        if (source->_voice) {
            _device->Adjust(*source->_voice, settings);
        } else {
            source->_voice = _device->Start(source->_playing, source->_time, settings);
        }
    }
}

VoiceSettings AudioMixer::Hear(AudioSource& source, Vec2 listener) {
    const Vec2 offset = source.Position() - listener;
    const float distance = glm::length(offset);

    // A source heard for the first time has no last distance, and so a speed of 0.
    const float speed = (distance - source._lastDistance.value_or(distance)) / kFrameSeconds;
    // A jump leaves the smoothed speed as it was, and the next frame measures from the new
    // distance.
    if (std::abs(speed) < kFastestMotion) source._recedingSpeed = Lerp(source._recedingSpeed, speed, kSpeedSmoothing);
    source._lastDistance = distance;

    // At 0 the sound is flat: distance and Doppler shift drop out, and StereoPan alone places it.
    // At 1 the position decides, and StereoPan has no effect.
    const float blend = Clamp01(source.SpatialBlend);
    const float volume = Clamp01(source.Volume) * (source.Group ? source.Group->Volume : 1.0f);
    return {
        .Gain = volume * Lerp(1.0f, Clamp01(Attenuation(source, distance)), blend),
        .Pitch = std::abs(source.Pitch) * DopplerShift(source._recedingSpeed * source.DopplerLevel * blend),
        .Pan = Lerp(Clamp(source.StereoPan, -1.0f, 1.0f), Direction(source, offset), blend),
        .Loop = source.Loop,
    };
}

}  // namespace engine
