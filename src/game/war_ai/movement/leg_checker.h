#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/queries.h"
#include "game/prelude.h"

class CharacterView;
class HumonoidController;

namespace engine {
class RigidBody;
}
namespace Game::Core {
class PhysicalEntity2D;
}

// Sits on a leg, and gets a fighter over what is in its way: it steers the torso to a set distance from the obstacle,
// and jumps from there.
class LegChecker : public Component {
public:
    static constexpr float KeepDistance = 0.5f;
    static constexpr float KeepDistanceTolerance = 0.1f;

    bool _showGizmos = true;
    float _jumpCheckInterval = 0.05f;
    float _enemySearchInterval = 0.25f;
    // The leg has met an entity that is no part of its character.
    Event<Ref<Game::Core::PhysicalEntity2D>> OnTriggered;

    void OnCreate() override;
    void OnTriggerBegin(Ref<engine::Collider> other) override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnDrawGizmos() override;

private:
    struct Ray {
        Vec2 origin{};
        engine::physics::Hit obstacle{};
    };
    struct Look {
        // In the order in which they are tried: centre, lower, upper.
        std::array<Ray, 3> rays{};
        Vec2 direction{};
        float length = 0.0f;
        std::optional<Vec2> correction{};
    };

    void OnPhysicsStep() override;

    bool ClaimStep() const;
    void Check(engine::RigidBody& torso);
    float WayAhead(const engine::RigidBody& torso);
    std::optional<float> EnemyDirection(const engine::RigidBody& torso);
    engine::physics::Hit FindObstacle(Vec2 origin);
    void Correct(engine::RigidBody& torso, float gap);

    Ref<CharacterView> _characterView;
    Ref<HumonoidController> _humonoidController;
    Ref<CharacterView> _cachedEnemy;
    std::vector<engine::physics::Hit> _raycastHits;
    float _nextJumpCheckTime = 0.0f;
    float _nextEnemySearchTime = 0.0f;
    std::optional<Look> _lastLook;
};
