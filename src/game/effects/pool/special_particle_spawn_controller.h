#pragma once

#include "game/shell/scene_singleton.h"

// Shows that an entity's "freeze" or "activate" was pressed.
class SpecialParticleSpawnController : public SceneSingleton<SpecialParticleSpawnController> {
public:
    void PlayFreezeParticle(Vec2 position);
    void PlayActivateParticle(Vec2 position);
};
