/*
 * Sends every flip through Flip, which packs the root and two axis flags into a Mirror that the
 * helpers share. A point is taken into the root's space, changes sign there and comes back, so the
 * root's position and angle never enter the arithmetic. Sprites toggle flags, polygons and edges
 * get new points, and other shapes have their carrier moved and turned.
 */
#include "game/entities/core/entity_2d_rotator.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace {

struct Mirror {
    SceneObject& root;
    bool flipX;
    bool flipY;

    Vec2 Of(Vec2 local) const { return {flipX ? -local.x : local.x, flipY ? -local.y : local.y}; }
};

Vec2 MirrorWorldPoint(const Mirror& mirror, Vec2 worldPoint) {
    return mirror.root.TransformPoint(mirror.Of(mirror.root.InverseTransformPoint(worldPoint)));
}

// Works on the angle relative to the root. With the root at 0, a carrier at 30 degrees goes to 150
// for flipX, to -30 for flipY and to -150 for both.
float MirrorRotation(const Mirror& mirror, float worldRotation) {
    float angle = engine::WrapAngle360(worldRotation - mirror.root.Angle());
    if (mirror.flipX) angle = 180.0f - angle;
    if (mirror.flipY) angle = -angle;
    return mirror.root.Angle() + angle;
}

Vec2 MirrorLocalPoint(const Mirror& mirror, const SceneObject& space, Vec2 point) {
    return space.InverseTransformPoint(MirrorWorldPoint(mirror, space.TransformPoint(point)));
}

Vec2 GetMirroredOffset(const Mirror& mirror, const engine::Collider& collider) {
    return MirrorLocalPoint(mirror, collider.Object(), collider.Offset());
}

// The points are measured from the collider's offset, before and after.
void MirrorPoints(const Mirror& mirror, const engine::Collider& collider, std::vector<Vec2>& points) {
    const Vec2 newOffset = GetMirroredOffset(mirror, collider);
    for (Vec2& point : points) {
        // Adding the old offset gives a point in the carrier's space. With the collider on the
        // root, offset (1, 0) and point (2, 1), flipX turns (3, 1) into (-3, 1), and less the new
        // offset (-1, 0) that stores (-2, 1).
        point = MirrorLocalPoint(mirror, collider.Object(), point + collider.Offset()) - newOffset;
    }
}

void MirrorPolygonCollider(const Mirror& mirror, engine::PolygonCollider& collider) {
    auto paths = collider.Paths();
    if (paths.empty()) return;
    for (auto& path : paths) MirrorPoints(mirror, collider, path);
    collider.SetPaths(std::move(paths));
    // Must come last, because MirrorPoints and GetMirroredOffset both read the old offset.
    collider.SetOffset(GetMirroredOffset(mirror, collider));
}

void MirrorEdgeCollider(const Mirror& mirror, engine::EdgeCollider& collider) {
    auto points = collider.Points();
    MirrorPoints(mirror, collider, points);
    collider.SetPoints(std::move(points));
    collider.SetOffset(GetMirroredOffset(mirror, collider));
}

void MirrorSimpleCollider(const Mirror& mirror, engine::Collider& collider) {
    SceneObject& carrier = collider.Object();
    // Taken before the carrier turns. The position is then chosen so that the new offset, under
    // the new angle, lands on this mirrored centre.
    const Vec2 center = MirrorWorldPoint(mirror, carrier.TransformPoint(collider.Offset()));
    const Vec2 newOffset = mirror.Of(collider.Offset());
    carrier.SetAngle(MirrorRotation(mirror, carrier.Angle()));
    carrier.SetPosition(center - carrier.TransformVector(newOffset));
    collider.SetOffset(newOffset);
}

void FlipColliders(const Mirror& mirror) {
    // Colliders on inactive children are mirrored as well, so one that is switched on later
    // already fits.
    for (const auto& collider : mirror.root.GetAllInChildren<engine::Collider>(Inactive::Include)) {
        if (const auto polygon = collider.As<engine::PolygonCollider>()) {
            MirrorPolygonCollider(mirror, *polygon);
        } else if (const auto edge = collider.As<engine::EdgeCollider>()) {
            MirrorEdgeCollider(mirror, *edge);
        } else {
            MirrorSimpleCollider(mirror, *collider);
        }
    }
}

void FlipSpriteRenderers(const Mirror& mirror) {
    for (const auto& renderer : mirror.root.GetAllInChildren<engine::SpriteRenderer>()) {
        renderer->FlipX ^= mirror.flipX;
        renderer->FlipY ^= mirror.flipY;
    }
}

void FlipMarker(const Mirror& mirror, std::string_view name) {
    if (const auto marker = mirror.root.FindChild(name)) marker->SetLocalPosition(mirror.Of(marker->LocalPosition()));
}

void Flip(const Mirror& mirror) {
    // Read first: a centre of mass that was never set follows the colliders, and would be mirrored twice.
    const auto body = mirror.root.Get<engine::RigidBody>();
    const Vec2 centerOfMass = body ? body->CenterOfMass() : Vec2();

    FlipSpriteRenderers(mirror);
    FlipColliders(mirror);
    if (body) body->SetCenterOfMass(mirror.Of(centerOfMass));
    FlipMarker(mirror, kCenterOfMassName);
    // A muzzle at (2, 0.5) goes to (2, -0.5) in a vertical flip and to (-2, -0.5) when both axes
    // flip.
    if (mirror.flipY) FlipMarker(mirror, kMuzzleName);
}

}  // namespace

void Entity2DRotator::FlipVertical(SceneObject& object) const { Flip({object, false, true}); }

void Entity2DRotator::FlipHorizontal(SceneObject& object) const { Flip({object, true, false}); }

void Entity2DRotator::FlipBoth(SceneObject& object) const { Flip({object, true, true}); }
