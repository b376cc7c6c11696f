#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {
class Collider;
}

// What holds for the whole physical world.
namespace engine::physics {

// (0, -9.81) at first.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

// The collision matrix: every layer meets every layer at first. It holds for triggers too.
void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);
bool IsLayerCollisionIgnored(Layer a, Layer b);

// One pair neither collides nor triggers until it is switched again, whatever else happens to the two. Harmless when
// either is missing.
void IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore = true);
bool IsCollisionIgnored(Ref<Collider> a, Ref<Collider> b);

// Hands changed poses and shapes to the solver now. Every step and every query does so by itself.
void SyncTransforms();

// The thread CPU time spent inside the solver since the Application began.
double SolverSeconds();

}  // namespace engine::physics
