#pragma once

#include "game/prelude.h"

namespace engine {
class AudioSource;
}

namespace Game::Core {
class PhysicalEntity2D;
}

namespace Game::Audio {

// One sound being played, on an object of its own that goes when the sound ends.
class SoundEmitter : public Component {
public:
    Ref<engine::AudioSource> Source;
    // The entity that makes the sound, if any.
    Ref<Core::PhysicalEntity2D> PhysicalEntity2D;
};

}  // namespace Game::Audio
