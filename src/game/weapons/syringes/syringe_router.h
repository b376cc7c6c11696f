#pragma once

#include <vector>

#include "game/shell/router.h"
#include "game/shell/scene_singleton.h"

class HumonoidController;
class SyringeEntity2D;

namespace Game::Core {
class PhysicalEntity2D;
}

// The syringes' place in the scene. It has no work of its own.
class SyringeController : public SceneSingleton<SyringeController> {};

// Hides the syringes that stick in a character from rays while it is carried, and until it has landed again: they
// would stop the drag, and pass for ground.
class SyringeRouter : public IRouter {
public:
    void Init() override;

private:
    void OnStart(Ref<Game::Core::PhysicalEntity2D> entity);
    void OnRelease(Ref<Game::Core::PhysicalEntity2D> /*entity*/) { _isWorking = false; }
    void OnUpdate();
    void TurnOffLayer(SyringeEntity2D& syringe);
    void TurnOnLayer();

    std::vector<Ref<SyringeEntity2D>> _syringes;
    // Only these go back to "Default": a syringe's triggers are hidden from rays for good.
    std::vector<Ref<SceneObject>> _hiddenParts;
    Ref<HumonoidController> _humonoidController;
    bool _isWorking = false;
};
