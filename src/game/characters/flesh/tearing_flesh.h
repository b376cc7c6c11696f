#pragma once

#include <vector>

#include "game/prelude.h"

namespace Game::Audio {
class SoundProfile;
}

// Waits for a joint of a character to go; then it sounds the tear, starts the bleeding and removes itself.
class TearingFlesh : public Component {
public:
    Ref<Game::Audio::SoundProfile> tearingFleshSound;
    // Inactive until the tear.
    std::vector<Ref<SceneObject>> bloodParticles;
    Ref<engine::Joint> joint;

private:
    void OnPhysicsStep() override;

    void PlayTearSound() const;
};
