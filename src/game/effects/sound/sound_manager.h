#pragma once

#include <map>
#include <vector>

#include "game/effects/sound/sound_emitter.h"
#include "game/effects/sound/sound_profile.h"
#include "game/shell/scene_singleton.h"

class HumonoidController;

namespace Game::Audio {

// Plays sound profiles. Each new positional sound turns the others down, the more so the more of them there are.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    // The parent of the emitters; its own object unless set.
    Ref<SceneObject> emittersRoot;
    bool soundEnabled = true;

    // Empty in a scene without sound.
    static Ref<SoundManager> Instance() { return RecordedInstance(); }

    // These give nothing when sound is off, or the profile is missing or has no clip.
    Ref<SoundEmitter> PlayAt(Ref<SoundProfile> profile, Vec2 worldPos, Ref<Core::PhysicalEntity2D> physicalEntity = {});
    Ref<SoundEmitter> PlayAtTransform(Ref<SoundProfile> profile, Ref<SceneObject> t);
    // Takes no part in the crowd.
    Ref<SoundEmitter> Play2D(Ref<SoundProfile> profile);
    void PlayProfileAt(Ref<SoundProfile> profile) { PlayAt(profile, Position()); }
    // The positional ones only.
    void StopAllSounds();

    // The volume of each sound in a crowd of that many.
    float CalculateVolumeMultiplier(int emitterCount) const;

private:
    void OnCreateInstance() override;

    // Not playing yet; `clip` is the one that it should play.
    Ref<SoundEmitter> CreateEmitter(Ref<SoundProfile> profile, std::string_view prefix, Ref<engine::AudioClip>& clip);
    void QuietCrowd(Ref<Core::PhysicalEntity2D> grabbed);
    bool ContinuesLastSound(Ref<Core::PhysicalEntity2D> owner) const;
    void RememberSound(Ref<Core::PhysicalEntity2D> owner, Ref<Core::PhysicalEntity2D> held);

    std::vector<Ref<SoundEmitter>> _list;
    std::map<int, float> _volumeByAmounts;
    float _volumeOutOfRange = 0.25f;
    // The sounds of what the player has just smashed stay out of the crowd, so that they are heard in full.
    bool _isLastBlockSound = false;
    bool _isLastFlesh = false;
    Ref<HumonoidController> _humonoidController;
};

}  // namespace Game::Audio
