#pragma once

#include "game/effects/sound/sound_profile.h"

namespace Game::Audio {

// Plays a profile on behalf of an object of the scene or the interface.
class SoundPlayer : public Component {
public:
    enum class PlayMode { AtSelf3D, AtTarget3D, TwoD };

    Ref<SoundProfile> profile;
    PlayMode mode = PlayMode::AtSelf3D;

    void Play();
};

}  // namespace Game::Audio
