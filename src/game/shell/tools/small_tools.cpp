/*
 * Changes a polygon collider's geometry on a local set of paths, and writes it back only after the
 * checks have passed. A null collider, one with no paths or one with an empty first path gets a
 * log message and stays as it was. The start component uses this on both axes.
 */
#include "game/shell/tools/small_tools.h"

#include "engine/physics/rigid_body.h"

void FlipPolygonCollider::Flip(Ref<engine::PolygonCollider> collider, bool flipX, bool flipY) {
    if (!collider) return Log::Error("FlipPolygonCollider: Collider is null!");
    auto paths = collider->Paths();
    if (paths.empty()) return Log::Warning("FlipPolygonCollider: Collider has no paths!");
    if (paths.front().empty()) return Log::Warning("FlipPolygonCollider: First path has no points!");

    const Vec2 offset = collider->Offset();
    const Vec2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    // With the offset at (2, 0), a flip on x takes the point (5, 1) to (-1, 1).
    for (Vec2& point : paths.front()) point = offset + (point - offset) * mirror;
    collider->SetPaths(std::move(paths));
    collider->SetOffset(offset * mirror);
}

void FlipPolygonColliderTest::OnStart() {
    if (!targetCollider) targetCollider = Get<engine::PolygonCollider>();
    if (!targetCollider) return Log::Error("FlipPolygonColliderTest: PolygonCollider not found!");

    // Read before the flip, which changes the collider's offset; the centre of mass is mirrored
    // about the old one.
    const Vec2 offset = targetCollider->Offset();
    FlipPolygonCollider::Flip(targetCollider, true, true);
    if (const auto body = Get<engine::RigidBody>()) {
        // On one axis, an offset of 2 and a centre of 3 give 2 * 2 - 3 = 1.
        const Vec2 center = 2.0f * offset - body->CenterOfMass();
        body->SetCenterOfMass(center);
        Log::Info("FlipPolygonColliderTest: Center of mass updated to ({:.2f}, {:.2f}).", center.x, center.y);
    }
    Log::Info("FlipPolygonColliderTest: Collider flipped on both axes.");
}
