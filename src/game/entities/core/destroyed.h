#pragma once

#include "game/prelude.h"

namespace Game::Core {

// Tells the removal path which object goes when something is deleted.
class IDestroyed {
public:
    virtual ~IDestroyed() = default;
    virtual SceneObject& DestroyedObject() const = 0;
};

}  // namespace Game::Core
