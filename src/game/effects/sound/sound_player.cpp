/*
 * Checks the profile, the manager and the minimum interval in that order, then plays through the
 * manager and keeps the emitter for StopLast.
 */
#include "game/effects/sound/sound_player.h"

#include "game/effects/sound/sound_manager.h"

namespace Game::Audio {

void SoundPlayer::OnStart() {
    if (playOnStart) Play();
}

void SoundPlayer::Play() {
    if (!profile) {
        Log::Warning("{}: SoundPlayer has no profile.", Name());
        return;
    }
    Ref<SoundManager> manager = SoundManager::Instance();
    if (!manager && autoFindManager) manager = engine::Find<SoundManager>();
    if (!manager) {
        Log::Warning("{}: SoundManager not found.", Name());
        return;
    }

    const float now = useUnscaledTime ? Time::Real() : Time::Now();
    if (minInterval > 0.0f && now - _lastPlayTime < minInterval) return;
    // Taken before the manager answers, so a request that yields no emitter uses up the interval
    // too. With an interval of 0.2 s and a play at 10.0, a call at 10.15 is dropped and one at
    // 10.25 goes through.
    _lastPlayTime = now;

    _lastEmitter = mode == PlayMode::TwoD ? manager->Play2D(profile) : manager->PlayAt(profile, SoundPosition());
    if (_lastEmitter) _lastEmitter->Adjust(volumeMul, pitchMul);
    onPlayed.Raise();
}

void SoundPlayer::StopLast() {
    // The emitter may have destroyed itself already when its sound ended.
    if (!_lastEmitter) return;
    _lastEmitter->Source->Stop();
    engine::Destroy(_lastEmitter->Object());
    _lastEmitter = nullptr;
}

Vec2 SoundPlayer::SoundPosition() const {
    return (mode == PlayMode::AtTarget3D && target ? target->Position() : Position()) + worldOffset;
}

}  // namespace Game::Audio
