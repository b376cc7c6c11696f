/*
 * Lets other code move the camera freely, then checks the move in the late frame by sweeping from
 * the last good position to the wanted one. If something is in the way, the camera is put back to
 * just before the hit, and that point becomes the start of the next sweep.
 */
#include "game/interaction/camera/camera_collision_clamp.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"

namespace {

constexpr float kHitMarkSize = 0.1f;

}  // namespace

void CameraPointCollisionClamp2D::Reset() {
    OnValidate();
    _radius = 0.0f;
    _lastSafePos = _targetCamera ? std::optional(_targetCamera->Position()) : std::nullopt;
}

void CameraPointCollisionClamp2D::OnValidate() {
    if (!_targetCamera) _targetCamera = engine::Camera::Main();
}

void CameraPointCollisionClamp2D::OnLateFrame() {
    if (!_targetCamera || !_lastSafePos) return Reset();
    const Vec2 wanted = _targetCamera->Position();
    if (wanted == *_lastSafePos) return;

    if (_radius != _probeRadius) {
        // The radius can only grow towards _probeRadius here, unless that setting itself was
        // lowered. With a probe of 0.5, a skin of 0.02 and a collider 0.3 away, 0.28 fits.
        _radius = std::min(std::max(_radius, RadiusThatFitsAt(*_lastSafePos)), _probeRadius);
    }
    _lastSweep = Cast(*_lastSafePos, wanted);
    _targetCamera->Object().SetPosition(_lastSweep.reached);
    _lastSafePos = _lastSweep.reached;
}

float CameraPointCollisionClamp2D::RadiusThatFitsAt(Vec2 point) const {
    float radius = _probeRadius;
    for (const auto& collider : engine::physics::OverlapCircle(point, _probeRadius, {.Mask = _collisionMask})) {
        // A point inside a collider is at distance 0 from it and yields a negative radius; the
        // caller's maximum with the present radius keeps that from being used.
        radius = std::min(radius, engine::Distance(point, collider->ClosestPoint(point)) - _skin);
    }
    return radius;
}

CameraPointCollisionClamp2D::Sweep CameraPointCollisionClamp2D::Cast(Vec2 from, Vec2 to) const {
    namespace physics = engine::physics;
    const Vec2 direction = engine::Normalized(to - from);
    const float distance = engine::Distance(from, to);
    const physics::Filter filter{.Mask = _collisionMask};
    const physics::Hit hit = _radius > 0.0f ? physics::CircleCast(from, _radius, direction, distance, filter)
                                            : physics::Raycast(from, direction, distance, filter);
    if (!hit) return {from, to, to};
    // Stops a skin's width short: a hit at 3 with a skin of 0.02 lets the camera go 2.98. A hit
    // closer than the skin leaves it in place instead of pushing it backwards.
    return {from, to, from + direction * std::max(hit.Distance - _skin, 0.0f), hit.Point};
}

void CameraPointCollisionClamp2D::OnDrawGizmos() {
    if (!_drawDebug) return;
    engine::Gizmos::Line(_lastSweep.from, _lastSweep.to, _debugColor);
    engine::Gizmos::WireCircle(_lastSweep.from, _radius, _debugColor);
    if (_lastSweep.hitPoint) engine::Gizmos::Cross(*_lastSweep.hitPoint, kHitMarkSize, engine::kRed);
}
