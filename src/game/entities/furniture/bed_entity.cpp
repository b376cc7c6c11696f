/*
 * Throws back whatever lands on the bed, after the base class has handled the contact as an
 * impact. It gathers the bodies that belong together, settles on one incoming velocity and gives
 * every dynamic one the same reflected velocity, so that joints do not pull a figure apart.
 */
#include "game/entities/furniture/bed_entity.h"

#include "engine/physics/physics.h"
#include "game/characters/ragdoll/humonoid_controller.h"

namespace {

constexpr float kRestingSpeedSquared = 1e-4f;

void AddOnce(std::vector<Ref<engine::RigidBody>>& bodies, Ref<engine::RigidBody> body) {
    if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
}

}  // namespace

void BedEntity::OnContactBegin(const engine::Contact& contact) {
    PhysicalEntity2D::OnContactBegin(contact);
    ApplyBounce(contact);
}

void BedEntity::ApplyBounce(const engine::Contact& collision) {
    if (collision.PointCount == 0) return;
    const Bodies bodies = CollectBounceBodies(collision);
    if (bodies.empty()) return;

    const Vec2 incoming = ResolveIncomingVelocity(collision, bodies);
    // Either speed is enough for a bounce; it is dropped only when both are too low.
    if (engine::Length(incoming) < _minBounceSpeed && ResolveFallbackSpeed(bodies) < _minBounceSpeed) return;

    // Incoming (3, -4) on a normal of (0, 1) with coefficient 0.5 leaves as (1.5, 2). The clamp
    // keeps the bounce from adding speed.
    const Vec2 outgoing = engine::Reflect(incoming, collision.Points[0].Normal) * engine::Clamp01(_bounceCoefficient);
    for (const auto& body : bodies) {
        if (body->IsDynamic()) body->SetVelocity(outgoing);
    }
}

BedEntity::Bodies BedEntity::CollectBounceBodies(const engine::Contact& collision) const {
    Ref<engine::RigidBody> start = collision.OtherBody;
    if (!start && collision.OtherCollider) {
        const auto entity = collision.OtherCollider->GetInParent<PhysicalEntity2D>();
        // An entity riding on another's body has none of its own, so start may stay empty and
        // nothing bounces.
        if (entity && entity.Get() != this) start = entity->Body;
    }
    if (!start) return {};

    if (const auto character = start->GetInParent<HumonoidController>()) {
        Bodies limbs;
        for (const auto& entity : character->GetAllEntities()) {
            if (entity) AddOnce(limbs, entity->Body);
        }
        return limbs;
    }
    // The search through all joints is costly, so it runs only when the hierarchy holds one.
    if (start->Object().Root().GetInChildren<engine::Joint>(Inactive::Include)) return CollectConnectedBodies(start);
    return {start};
}

BedEntity::Bodies BedEntity::CollectConnectedBodies(Ref<engine::RigidBody> startBody) {
    const auto joints = engine::FindAll<engine::Joint>();
    Bodies reached{startBody};
    // The list grows while it is walked, hence the index. Joints are followed both ways: from B in
    // a chain A-B-C, both A and C are reached, and AddOnce ends loops.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const auto body = reached[next];
        for (const auto& joint : joints) {
            const auto own = joint->Get<engine::RigidBody>();
            if (own == body) AddOnce(reached, joint->ConnectedBody());
            if (joint->ConnectedBody() == body) AddOnce(reached, own);
        }
    }
    return reached;
}

Vec2 BedEntity::ResolveIncomingVelocity(const engine::Contact& collision, const Bodies& bodies) const {
    if (engine::LengthSquared(collision.RelativeVelocity) > kRestingSpeedSquared) return collision.RelativeVelocity;
    // Needs a non-empty list, which ApplyBounce has checked.
    const Vec2 velocity = bodies.front()->Velocity();
    const Vec2 relative = velocity - OwnVelocity();
    return engine::LengthSquared(relative) > kRestingSpeedSquared ? relative : velocity;
}

float BedEntity::ResolveFallbackSpeed(const Bodies& bodies) const {
    float fastest = 0.0f;
    for (const auto& body : bodies) {
        // Counts a body as fast if it moves quickly either in the world or relative to the bed.
        fastest = std::max({fastest, body->Speed(), engine::Distance(body->Velocity(), OwnVelocity())});
    }
    return fastest;
}
