/*
 * Checks world-wide settings before handing them to World::Current(), or to the two colliders'
 * solver sides for a single pair; a refused gravity or layer is logged and changes nothing, while
 * a missing collider is passed over in silence.
 */
#include "engine/physics/settings.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/solver/world.h"

namespace engine::physics {
namespace {

constexpr float kMaxGravity = 1e4f;

bool AreLayers(Layer a, Layer b) { return !LayerMask::Of(a).IsEmpty() && !LayerMask::Of(b).IsEmpty(); }

}  // namespace

// Read back from Box2D, so this is what the solver uses, not what was last asked for.
Vec2 Gravity() { return FromSolver(World::Current().Native().GetGravity()); }

void SetGravity(Vec2 gravity) {
    if (IsFinite(gravity)) {
        World::Current().SetGravity(Limited(gravity, kMaxGravity));
    } else {
        Log::Error("[Physics] Refused an impossible gravity");
    }
}

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    if (AreLayers(a, b)) {
        World::Current().IgnoreLayers(a, b, ignore);
    } else {
        Log::Error("[Physics] Refused the layers {} and {}", a, b);
    }
}

// A number that is no layer gives false here, without a log entry.
bool IsLayerCollisionIgnored(Layer a, Layer b) { return AreLayers(a, b) && World::Current().AreLayersIgnored(a, b); }

void IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore) {
    if (a && b) a->Solver().SetIgnored(b->Solver(), ignore);
}

bool IsCollisionIgnored(Ref<Collider> a, Ref<Collider> b) { return a && b && a->Solver().Ignores(b->Solver()); }

void SyncTransforms() { World::Current().Sync(); }

double SolverSeconds() { return World::Current().SolverSeconds(); }

}  // namespace engine::physics
