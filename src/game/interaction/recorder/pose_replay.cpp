/*
 * Ease pairs the entities with the snapshot's entries by id, then works out a target for each one
 * that is not held and moves it a share of the way there. A target starts as the recorded pose,
 * takes its position from the resolved target of the joint parent, and is shifted by the lag of a
 * carrier. Targets are resolved on demand and kept in the actors, so a parent may come after its
 * child in the list.
 */
#include "game/interaction/recorder/pose_replay.h"

#include "game/entities/core/physical_entity_2d.h"

using Game::Core::PhysicalEntity2D;

namespace {

// Easing never quite arrives. What is this close is left alone, so that it costs the solver nothing.
constexpr float kArrivedDistance = 0.0005f;
constexpr float kArrivedAngle = 0.02f;

bool IsNear(Vec2 a, Vec2 b) { return engine::LengthSquared(a - b) < kArrivedDistance * kArrivedDistance; }

bool HasArrived(const SceneObject& object, Vec2 position, float angle) {
    return IsNear(object.Position(), position) && std::abs(engine::DeltaAngle(object.Angle(), angle)) < kArrivedAngle;
}

void EasePose(PhysicalEntity2D& entity, const AnimationRecorderTarget& target, float share) {
    SceneObject& object = entity.Object();
    // HasArrived does not look at the depth, so it is eased before that test can return. An entity
    // with a body keeps its depth.
    if (!entity.Body) object.SetDepth(engine::Lerp(object.Depth(), target.Position.z, share));
    if (HasArrived(object, Vec2(target.Position), target.RotationZ)) return;

    const Vec2 position = engine::Lerp(object.Position(), Vec2(target.Position), share);
    const float angle = engine::LerpAngle(object.Angle(), target.RotationZ, share);
    if (entity.Body) {
        entity.Body->MovePosition(position);
        entity.Body->MoveRotation(angle);
    } else {
        object.SetPose(position, angle);
    }
}

void EaseScale(SceneObject& object, Vec2 scale, float share) {
    if (object.LocalScale() == scale) return;
    // Once near, the scale takes the exact value, so that the equality test above ends the work on
    // later calls.
    object.SetLocalScale(IsNear(object.LocalScale(), scale) ? scale : engine::Lerp(object.LocalScale(), scale, share));
}

// A carrier lags behind its target. What rides on it has to lag with it, or a welded figure would come apart.
AnimationRecorderTarget CarriedTarget(AnimationRecorderTarget target, const AnimationRecorderTarget& carrierTarget,
                                      const SceneObject& carrier) {
    // A carrier at 80 degrees whose target is 90 has a lag of -10: the rider's offset is turned by
    // -10, and its target angle becomes 10 less.
    const float lag = carrier.Angle() - carrierTarget.RotationZ;
    const Vec2 offset = engine::Rotated(Vec2(target.Position - carrierTarget.Position), lag);
    target.Position = Vec3(carrier.Position() + offset, target.Position.z);
    target.RotationZ += lag;
    return target;
}

}  // namespace

void PoseReplay::Ease(const EntityList& entities, const EntityList& held, const AnimationRecorderSnapshot& snapshot,
                      float share) {
    const auto isHeld = [&held](Ref<PhysicalEntity2D> entity) { return std::ranges::find(held, entity) != held.end(); };
    Cast(entities, snapshot);
    for (Actor& actor : _actors) {
        const Ref<PhysicalEntity2D> carrier = CarrierOf(*actor.entity);
        // What rides on a held entity is skipped as well, so that the replay does not pull against
        // the grab.
        if (isHeld(actor.entity) || isHeld(carrier)) continue;

        AnimationRecorderTarget target = ResolveTarget(actor);
        if (Actor* carrying = carrier ? FindActor(InstanceIdOf(*carrier)) : nullptr) {
            target = CarriedTarget(target, ResolveTarget(*carrying), carrier->Object());
        }
        EasePose(*actor.entity, target, share);
        EaseScale(actor.entity->Object(), target.Scale, share);
    }
}

void PoseReplay::Cast(const EntityList& entities, const AnimationRecorderSnapshot& snapshot) {
    _actors.clear();
    auto entry = snapshot.Entities().begin();
    const auto end = snapshot.Entities().end();
    // Both lists ascend by id, so one pass pairs them. With entities 3, 5, 8 and entries 3, 4, 8,
    // entry 4 is passed over, 5 gets no actor, and 3 and 8 are left, still in the order that
    // FindActor's binary search needs.
    for (const Ref<PhysicalEntity2D>& entity : entities) {
        const int id = InstanceIdOf(*entity);
        while (entry != end && entry->InstanceId < id) ++entry;
        if (entry != end && entry->InstanceId == id) _actors.push_back({id, entity, &*entry});
    }
}

PoseReplay::Actor* PoseReplay::FindActor(int id) {
    const auto found = std::ranges::lower_bound(_actors, id, {}, &Actor::id);
    return found != _actors.end() && found->id == id ? &*found : nullptr;
}

const AnimationRecorderTarget& PoseReplay::ResolveTarget(Actor& actor) {
    if (actor.target.IsValid) return actor.target;

    // Set before the parent is asked, which ends a circle of joints.
    const AnimationRecorderEntitySnapshot& entry = *actor.entry;
    actor.target = {entry.Position, entry.RotationZ, entry.Scale, true};
    if (Actor* parent = entry.HasParent ? FindActor(entry.ParentInstanceId) : nullptr) {
        // Goes up the chain of joints until a parent is resolved already or has none. Only x and y
        // follow the parent; depth and angle stay as recorded, and so does the whole pose when the
        // parent has no actor.
        actor.target.Position = Vec3(ResolveTarget(*parent).ToWorld().Point(entry.LocalPosition), entry.Position.z);
    }
    return actor.target;
}
