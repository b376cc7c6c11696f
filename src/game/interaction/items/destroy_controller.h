#pragma once

#include "game/shell/scene_singleton.h"

namespace Game::Core {
class IDestroyed;
}

// The one way to remove a single item or body: the registry announces it, and the object goes at the end of the frame.
class DestroyController : public SceneSingleton<DestroyController> {
public:
    void Remove(Ref<Game::Core::IDestroyed> destroyed);
};

// The "delete" action. A dead bomb explodes instead, and then removes itself.
void DestroyHandler(Ref<Game::Core::IDestroyed> destroyed);
