#pragma once

#include "game/effects/sound/sound_emitter.h"
#include "game/effects/sound/sound_profile.h"
#include "game/shell/scene_singleton.h"

namespace Game::Audio {

// Plays sound profiles, and turns a crowd of sounds down.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    // Empty in a scene without sound.
    static Ref<SoundManager> Instance() { return RecordedInstance(); }

    // Both give nothing when sound is off, or the profile is missing or has no clip.
    Ref<SoundEmitter> PlayAt(Ref<SoundProfile> profile, Vec2 worldPos, Ref<Core::PhysicalEntity2D> physicalEntity = {});
    Ref<SoundEmitter> Play2D(Ref<SoundProfile> profile);
    // The positional ones only.
    void StopAllSounds();
};

}  // namespace Game::Audio
