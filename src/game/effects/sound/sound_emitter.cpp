/*
 * Drives one audio source from start to end and destroys its object when the sound is over. A
 * profile supplies the fixed settings, then Play sets clip, volume and pitch and starts a
 * countdown that OnFrame runs down in real time. Adjust scales what Play has set, so it has to
 * come after it.
 */
#include "game/effects/sound/sound_emitter.h"

#include "game/effects/sound/sound_profile.h"

namespace Game::Audio {
namespace {

constexpr int kLowestPriority = 256;
constexpr float kHighestPitch = 3.0f;
constexpr float kSlowestPitch = 0.01f;
constexpr float kTailSeconds = 0.05f;

}  // namespace

void SoundEmitter::OnCreate() { Source = Object().Add<engine::AudioSource>(); }

void SoundEmitter::Init(float volumeMultiplier) { Source->Volume = volumeMultiplier; }

void SoundEmitter::ConfigureFromProfile(const SoundProfile& profile) {
    engine::AudioSource& source = *Source;
    source.Group = profile.mixerGroup;
    source.Priority = engine::Clamp(profile.priority, 0, kLowestPriority);
    source.SpatialBlend = profile.spatialBlend;
    source.Rolloff = profile.rolloff;
    source.MinDistance = profile.minDistance;
    source.MaxDistance = profile.maxDistance;
    source.DopplerLevel = profile.dopplerLevel;
    source.Spread = profile.spread;
    source.StereoPan = profile.stereoPan;
    source.IgnoreListenerPause = profile.ignoreListenerPause;
    source.Loop = profile.loop;
}

void SoundEmitter::Play(Ref<engine::AudioClip> clip, float volume, float pitch, float delay) {
    if (!clip) {
        engine::Destroy(Object());
        return;
    }
    Source->Clip = clip;
    _delay = delay;
    SetVolumeAndPitch(volume, pitch);
    Source->Play(delay);
    _started = true;
}

void SoundEmitter::Adjust(float volumeFactor, float pitchFactor) {
    SetVolumeAndPitch(Source->Volume * std::max(volumeFactor, 0.0f),
                      Source->Pitch * std::max(pitchFactor, kSlowestPitch));
}

// Needs the clip and _delay in place, as the countdown is worked out from them afresh. A 2 s clip
// at pitch 0.5 after a delay of 0.1 s gets 0.1 + 2 / 0.5 + 0.05 = 4.15 s. The floor on the divisor
// keeps a pitch of zero from dividing by zero.
void SoundEmitter::SetVolumeAndPitch(float volume, float pitch) {
    Source->Volume = engine::Clamp01(volume);
    Source->Pitch = engine::Clamp(pitch, -kHighestPitch, kHighestPitch);
    _lifeLeft = _delay + Source->Clip->Length() / std::max(std::abs(Source->Pitch), kSlowestPitch) + kTailSeconds;
}

void SoundEmitter::OnFrame() {
    if (!_started || Source->Loop) return;
    _lifeLeft -= Time::RealDelta();
    // A source that is not playing counts as finished only once its time has left zero; until then
    // the countdown decides.
    if (_lifeLeft <= 0.0f || (!Source->IsPlaying() && Source->Time() > 0.0f)) engine::Destroy(Object());
}

}  // namespace Game::Audio
