#include "game/entities/vehicles/transport_parameters.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/entities/core/entity_2d_rotator.h"
#include "game/entities/core/physical_entity_2d.h"

namespace Game::Core {
namespace {

using Parts = std::vector<Ref<SceneObject>>;

Vec2 MirroredX(Vec2 v) { return {-v.x, v.y}; }

void MirrorPoses(SceneObject& root, const Parts& parts) {
    struct Pose {
        Ref<SceneObject> part;
        Vec2 position;
        float angle;
    };
    // All are worked out before any is applied, because moving a part moves its children.
    std::vector<Pose> poses;
    for (const auto& part : parts) {
        if (part.Get() == &root || part->Name == kCenterOfMassName || part->Name == kMuzzleName) continue;
        poses.push_back({part, root.TransformPoint(MirroredX(root.InverseTransformPoint(part->Position()))),
                         root.Angle() - engine::DeltaAngle(root.Angle(), part->Angle())});
    }
    for (const Pose& pose : poses) pose.part->SetPose(pose.position, pose.angle);
}

void MirrorPolygon(engine::PolygonCollider& polygon) {
    auto paths = polygon.Paths();
    for (auto& path : paths) {
        std::ranges::transform(path, path.begin(), MirroredX);
        std::ranges::reverse(path);
    }
    polygon.SetPaths(std::move(paths));
}

void MirrorCenterOfMass(const SceneObject& part) {
    if (const auto body = part.Get<engine::RigidBody>()) body->SetCenterOfMass(MirroredX(body->CenterOfMass()));
}

void MirrorShapes(const SceneObject& part) {
    for (const auto& renderer : part.GetAll<engine::SpriteRenderer>()) renderer->FlipX = !renderer->FlipX;
    for (const auto& collider : part.GetAll<engine::Collider>()) {
        collider->SetOffset(MirroredX(collider->Offset()));
        if (const auto polygon = collider.As<engine::PolygonCollider>()) MirrorPolygon(*polygon);
    }
}

void MirrorJoint(Ref<engine::AnchoredJoint> joint) {
    joint->SetConnectedAnchor(MirroredX(joint->ConnectedAnchor()));
    joint->SetAnchor(MirroredX(joint->Anchor()));
    if (const auto wheel = joint.As<engine::WheelJoint>()) {
        wheel->SetSuspensionAngle(180.0f - wheel->SuspensionAngle());
        wheel->Motor.Speed = -wheel->Motor.Speed;
    } else if (const auto hinge = joint.As<engine::HingeJoint>()) {
        hinge->Limits = {-hinge->Limits.Max, -hinge->Limits.Min};
        hinge->Motor.Speed = -hinge->Motor.Speed;
    }
}

float Underside(const SceneObject& vehicle) {
    float lowest = vehicle.Position().y;
    for (const auto& collider : vehicle.GetAllInChildren<engine::Collider>()) {
        if (collider->IsEnabled()) lowest = std::min(lowest, collider->Bounds().Min.y);
    }
    return lowest;
}

// Whether it stands on something: one of its colliders would touch something else within a hair below it.
bool IsStanding(const SceneObject& vehicle) {
    constexpr float kReach = 0.1f;
    std::vector<engine::physics::Hit> hits;
    for (const auto& collider : vehicle.GetAllInChildren<engine::Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        engine::physics::CastCollider(*collider, engine::kDown, kReach, {.IncludeTriggers = false}, hits);
        if (!hits.empty()) return true;
    }
    return false;
}

}  // namespace

Parts TransportParameters::GetAllCarParts(SceneObject& root) {
    Parts parts{root};
    const auto reach = [&parts](Ref<SceneObject> part) {
        if (std::ranges::find(parts, part) == parts.end()) parts.push_back(part);
    };
    for (std::size_t next = 0; next < parts.size(); ++next) {  // NOLINT(modernize-loop-convert): it grows.
        const SceneObject& part = *parts[next];
        std::ranges::for_each(part.Children(), reach);
        for (const auto& joint : part.GetAll<engine::Joint>()) {
            if (const auto body = joint->ConnectedBody()) reach(body->Object());
        }
    }
    return parts;
}

void TransportParameters::OnStart() {
    std::vector<Ref<engine::Collider>> earlier;
    for (const auto& part : GetAllCarParts(*target)) {
        for (const auto& collider : part->GetAll<engine::Collider>()) {
            for (const auto& other : earlier) engine::physics::IgnoreCollision(collider, other);
            earlier.push_back(collider);
        }
        for (const auto& joint : part->GetAll<engine::Joint>()) joint->SetCollidesConnected(false);
    }
}

// Where it stands, frozen or not, it grows upward: wheels pushed into the floor would load their springs and catapult
// it, and a frozen hull would stay sunk until it thaws. Elsewhere it grows about its origin, so that one upside down
// under the ceiling is not pushed through it.
void TransportParameters::ApplyScale(float v) {
    const bool isStanding = IsStanding(*target);
    const float before = Underside(*target);
    EntityParameters::ApplyScale(v);
    const float sunk = before - Underside(*target);
    if (sunk > 0.0f && isStanding) target->SetPosition(target->Position() + engine::kUp * sunk);
}

void TransportParameters::ApplyFlipHorizontal(float /*v*/) {
    IsFlippedHorizontally = !IsFlippedHorizontally;
    const Parts parts = GetAllCarParts(*target);

    // First, because a centre of mass that was never set follows the colliders, and would be mirrored twice.
    for (const auto& part : parts) MirrorCenterOfMass(*part);
    MirrorPoses(*target, parts);
    for (const auto& part : parts) MirrorShapes(*part);
    engine::physics::SyncTransforms();
    for (const auto& part : parts) std::ranges::for_each(part->GetAll<engine::AnchoredJoint>(), MirrorJoint);
}

}  // namespace Game::Core
