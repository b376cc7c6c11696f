#include "engine/audio/audio_source.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio_mixer.h"

namespace engine {

void AudioSource::Play(float delay) {
    Stop();
    // Not IsActiveAndEnabled: a neighbour's creation hook may ask before this component has had its own.
    if (!Clip || !IsEnabled() || !Object().IsActive() || Clip->Length() <= 0.0f) return;
    _playing = Clip;
    _delay = delay > 0.0f ? delay : 0.0f;
    _isFresh = true;
    _lastDistance.reset();
    _recedingSpeed = 0.0f;
    State<AudioMixer>().Add(*this);
}

void AudioSource::Stop() {
    if (_playing || _voice) State<AudioMixer>().Remove(*this);
    _playing = {};
    _time = 0.0f;
}

void AudioSource::OnEnable() {
    // Switching it off stopped it.
    if (PlayOnCreate && HasStarted()) Play();
}

void AudioSource::OnStart() {
    if (PlayOnCreate && !IsPlaying()) Play();
}

void AudioSource::OnPause(bool paused) {
    _isPaused = paused && !IgnoreListenerPause;
    if (!_isPaused) return;
    // No frame may come to do it, and the frame that ends the pause may count the whole pause as its own time.
    State<AudioMixer>().Silence(*this);
    _isFresh = true;
}

void AudioSource::Advance(float seconds) {
    if (_isPaused || std::exchange(_isFresh, false)) return;
    if (_delay > 0.0f) {
        // What is left of the frame is dropped, so that the clip's attack is never skipped.
        _delay -= seconds;
        return;
    }
    if (std::isfinite(Pitch)) _time += seconds * std::abs(Pitch);

    const float length = _playing->Length();
    if (_time < length) return;
    if (Loop) {
        _time = std::fmod(_time, length);
        return;
    }
    _time = length;
    _playing = {};
}

bool AudioSource::IsSounding() const { return !_isPaused && _delay <= 0.0f && std::isfinite(Pitch) && Pitch != 0.0f; }

}  // namespace engine
