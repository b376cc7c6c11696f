#pragma once

#include <deque>
#include <functional>
#include <unordered_set>
#include <vector>

#include "game/entities/core/damage_info.h"
#include "game/shell/scene_singleton.h"

class Boom;

namespace Game::Core {
class PhysicalEntity2D;
}

// Gathers the damage that blasts deal to blocks into one batch, which ends when no new block has been hit for a moment.
class BoomController : public SceneSingleton<BoomController> {
public:
    struct Hit {
        Ref<Game::Core::PhysicalEntity2D> entity;
        Game::Core::DamageInfo damage;
    };

    Event<> EndedBoom;

    // A block that is in the batch already only has its damage raised by a quarter.
    void AddToExplode(Ref<Game::Core::PhysicalEntity2D> entity, const Game::Core::DamageInfo& damageInfo,
                      Ref<Boom> boom);
    const std::vector<Hit>& EntitiesToExplode() const { return _entitiesToExplode; }
    // True from the hit until the batch is applied, and for good when that has killed the block.
    bool IsContains(Ref<Game::Core::PhysicalEntity2D> physicalEntity2D) const;

    void EndBoom() { EndedBoom.Raise(); }
    // Deals the damage, and begins a new batch.
    void Explode();
    // The callback runs one frame later, with the latest blast if that still exists.
    void AddParticle(std::function<void(Ref<Boom>)> createParticle);

private:
    void OnFrame() override;
    Routine RunParticleQueue();

    // The timer counts up from here to zero.
    static constexpr float _boomDelay = -0.1f;

    std::vector<Hit> _entitiesToExplode;
    std::unordered_set<Ref<Game::Core::PhysicalEntity2D>> _victims;
    bool _isTimeReset = false;
    float _time = 0.0f;
    Ref<Boom> _boom;
    std::deque<std::function<void(Ref<Boom>)>> _particleQueue;
    engine::RoutineHandle _particleCoroutine;
};
