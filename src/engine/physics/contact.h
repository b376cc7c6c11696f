#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class RigidBody;

struct ContactPoint {
    Vec2 Position{};
    // Out of the other collider, toward the receiver.
    Vec2 Normal{};
};

// Two solid colliders that touch, as one of them sees it. Each side gets a record of its own.
struct Contact {
    Ref<Collider> OwnCollider{};
    Ref<Collider> OtherCollider{};
    // Empty for a static collider.
    Ref<RigidBody> OtherBody{};
    // The other body's linear velocity minus the receiver's, from before the solver dealt with the impact.
    Vec2 RelativeVelocity{};
    // At least one, except when the contact ends.
    int PointCount = 0;
    std::array<ContactPoint, 2> Points{};
};

}  // namespace engine
