#include "game/interaction/camera/camera_collision_clamp.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"

namespace {

constexpr float kHitMarkSize = 0.1f;

}  // namespace

void CameraPointCollisionClamp2D::Reset() {
    OnValidate();
    _lastSafePos = _targetCamera ? std::optional(_targetCamera->Position()) : std::nullopt;
}

void CameraPointCollisionClamp2D::OnValidate() {
    if (!_targetCamera) _targetCamera = engine::Camera::Main();
}

void CameraPointCollisionClamp2D::OnLateFrame() {
    if (!_targetCamera || !_lastSafePos) return Reset();
    const Vec2 wanted = _targetCamera->Position();
    if (wanted == *_lastSafePos) return;

    _lastSweep = Cast(*_lastSafePos, wanted);
    Vec2 reached = _lastSweep.reached;
    if (_lastSweep.hitPoint && _slideAlongSurfaces) {
        const Vec2 along = engine::Perpendicular(_lastSweep.normal);
        // A grazing move stops with next to no gap, and the next probe would start inside the surface.
        const float gap = engine::Dot(reached - *_lastSweep.hitPoint, _lastSweep.normal) - _probeRadius;
        const Vec2 start = reached + _lastSweep.normal * std::max(_skin - gap, 0.0f);
        reached = Cast(start, start + along * engine::Dot(wanted - reached, along)).reached;
    }
    _targetCamera->Object().SetPosition(reached);
    _lastSafePos = reached;
}

CameraPointCollisionClamp2D::Sweep CameraPointCollisionClamp2D::Cast(Vec2 from, Vec2 to) const {
    namespace physics = engine::physics;
    const Vec2 direction = engine::Normalized(to - from);
    const float distance = engine::Distance(from, to);
    const physics::Filter filter{.Mask = _collisionMask};
    const physics::Hit hit = _probeRadius > 0.0f ? physics::CircleCast(from, _probeRadius, direction, distance, filter)
                                                 : physics::Raycast(from, direction, distance, filter);
    if (!hit) return {from, to, to};
    return {from, to, from + direction * std::max(hit.Distance - _skin, 0.0f), hit.Point, hit.Normal};
}

void CameraPointCollisionClamp2D::OnDrawGizmos() {
    if (!_drawDebug) return;
    engine::Gizmos::Line(_lastSweep.from, _lastSweep.to, _debugColor);
    engine::Gizmos::WireCircle(_lastSweep.from, _probeRadius, _debugColor);
    if (_lastSweep.hitPoint) engine::Gizmos::Cross(*_lastSweep.hitPoint, kHitMarkSize, engine::kRed);
}
