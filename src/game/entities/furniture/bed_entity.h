#pragma once

#include <vector>

#include "game/entities/core/physical_entity_2d.h"

// Throws back whatever lands on it. A character, or any group of jointed bodies, bounces as one.
class BedEntity : public Game::Core::PhysicalEntity2D {
public:
    // From 0 to 1.
    float _bounceCoefficient = 0.5f;
    float _minBounceSpeed = 1.0f;

    void OnContactBegin(const engine::Contact& contact) override;

private:
    using Bodies = std::vector<Ref<engine::RigidBody>>;

    void ApplyBounce(const engine::Contact& collision);
    Bodies CollectBounceBodies(const engine::Contact& collision) const;
    static Bodies CollectConnectedBodies(Ref<engine::RigidBody> startBody);
    Vec2 ResolveIncomingVelocity(const engine::Contact& collision, const Bodies& bodies) const;
    float ResolveFallbackSpeed(const Bodies& bodies) const;
    Vec2 OwnVelocity() const { return Body ? Body->Velocity() : Vec2(); }
};
