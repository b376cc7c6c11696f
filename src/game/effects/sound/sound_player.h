#pragma once

#include "game/effects/sound/sound_profile.h"

namespace Game::Audio {

class SoundEmitter;

// Plays a profile on behalf of an object of the scene or the interface.
class SoundPlayer : public Component {
public:
    enum class PlayMode { AtSelf3D, AtTarget3D, TwoD };

    Ref<SoundProfile> profile;
    PlayMode mode = PlayMode::AtSelf3D;
    Ref<SceneObject> target;
    Vec2 worldOffset{};
    float volumeMul = 1.0f;
    float pitchMul = 1.0f;
    // The fewest seconds between two plays, of real time or of game time.
    float minInterval = 0.0f;
    bool useUnscaledTime = true;
    bool playOnStart = false;
    bool autoFindManager = true;
    Event<> onPlayed;

    void Play();
    void StopLast();
    void SetProfile(Ref<SoundProfile> newProfile) { profile = newProfile; }

    void OnStart() override;

private:
    Vec2 SoundPosition() const;

    float _lastPlayTime = -999.0f;
    Ref<SoundEmitter> _lastEmitter;
};

}  // namespace Game::Audio
