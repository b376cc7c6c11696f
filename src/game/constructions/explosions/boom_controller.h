#pragma once

#include <functional>

#include "game/shell/scene_singleton.h"

class Boom;

namespace Game::Core {
class PhysicalEntity2D;
struct DamageInfo;
}  // namespace Game::Core

// Gathers the damage that blasts deal to blocks, so that it is applied in one batch.
class BoomController : public SceneSingleton<BoomController> {
public:
    void AddToExplode(Ref<Game::Core::PhysicalEntity2D> entity, const Game::Core::DamageInfo& damageInfo,
                      Ref<Boom> boom);
    bool IsContains(Ref<Game::Core::PhysicalEntity2D> physicalEntity2D) const;
    // The callback runs one frame later, with the latest blast if that still exists.
    void AddParticle(std::function<void(Ref<Boom>)> createParticle);
};
