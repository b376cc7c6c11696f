/*
 * Draws the random parts of a play, putting the ends of each range in order first.
 */
#include "game/effects/sound/sound_profile.h"

namespace Game::Audio {
namespace {

float Draw(Vec2 range) { return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y)); }

}  // namespace

bool SoundProfile::TryPickClip(Ref<engine::AudioClip>& clip) const {
    // Relies on the integer Range leaving out its upper end. An empty slot that is drawn makes the
    // pick fail, even if other slots hold clips.
    clip = clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))];
    return static_cast<bool>(clip);
}

float SoundProfile::PickVolume() const { return baseVolume * Draw(randomVolume); }

float SoundProfile::PickPitch() const { return Draw(pitchRange); }

float SoundProfile::PickDelay() const { return Draw(randomDelay); }

}  // namespace Game::Audio
