/*
 * Turns an entity's pose into an entry, and keeps a snapshot's entries sorted by id so that Find
 * and Put can search by halves. A jointed entity is stored twice over, by its place in the world
 * and by its place in the parent's frame, so that it can be put back on a parent that has moved.
 * ClosestSnapshot searches in the same way, but by time.
 */
#include "game/interaction/recorder/snapshot.h"

#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/recorder/linked_entities.h"

using Game::Core::PhysicalEntity2D;

namespace {

// Playback knows the parent's own scale only, so the scale and mirroring of a character's root stay in the offset.
Vec2 OffsetFrom(const SceneObject& parent, Vec2 position) {
    // With a parent at (2, 0), unturned and at scale 2, a position of (6, 0) gives the offset (2,
    // 0).
    return engine::Affine::From(parent.Position(), parent.Angle(), parent.LocalScale()).Inverse().Point(position);
}

}  // namespace

int InstanceIdOf(const PhysicalEntity2D& entity) { return entity.Object().Id(); }

AnimationRecorderEntitySnapshot AnimationRecorderEntitySnapshot::Of(const PhysicalEntity2D& entity) {
    const SceneObject& object = entity.Object();
    AnimationRecorderEntitySnapshot entry{.InstanceId = InstanceIdOf(entity),
                                          .Position = Vec3(object.Position(), object.Depth()),
                                          .RotationZ = engine::WrapAngle360(object.Angle()),
                                          .Scale = object.LocalScale()};
    // Without a joint HasParent stays false, and the world position is all that counts.
    if (const Ref<PhysicalEntity2D> parent = ConnectedEntity(entity)) {
        entry.HasParent = true;
        entry.ParentInstanceId = InstanceIdOf(*parent);
        entry.LocalPosition = OffsetFrom(parent->Object(), object.Position());
    }
    return entry;
}

AnimationRecorderSnapshot::AnimationRecorderSnapshot(float time, std::size_t capacity) : _time(time) {
    _entities.reserve(capacity);
}

const AnimationRecorderEntitySnapshot* AnimationRecorderSnapshot::Find(int instanceId) const {
    const auto found =
        std::ranges::lower_bound(_entities, instanceId, {}, &AnimationRecorderEntitySnapshot::InstanceId);
    return found != _entities.end() && found->InstanceId == instanceId ? &*found : nullptr;
}

void AnimationRecorderSnapshot::Put(const AnimationRecorderEntitySnapshot& entry) {
    // Entries that come in order of their ids are appended without a search. Beyond this test the
    // last id is not below the new one, so the search finds a place before the end and it can be
    // read.
    if (_entities.empty() || _entities.back().InstanceId < entry.InstanceId) {
        _entities.push_back(entry);
        return;
    }
    const auto place =
        std::ranges::lower_bound(_entities, entry.InstanceId, {}, &AnimationRecorderEntitySnapshot::InstanceId);
    if (place->InstanceId == entry.InstanceId) {
        *place = entry;
    } else {
        _entities.insert(place, entry);
    }
}

std::size_t ClosestSnapshot(std::span<const AnimationRecorderSnapshot> snapshots, float time) {
    const auto notBefore = std::ranges::lower_bound(snapshots, time, {}, &AnimationRecorderSnapshot::Time);
    const auto later = static_cast<std::size_t>(notBefore - snapshots.begin());
    if (later == 0) return 0;
    const std::size_t earlier = later - 1;
    if (later == snapshots.size()) return earlier;
    // A time before the first or after the last snapshot has been dealt with above. Between
    // snapshots at 1.0 and 2.0, a time of 1.6 gives the later, and 1.5 the earlier.
    return snapshots[later].Time() - time < time - snapshots[earlier].Time() ? later : earlier;
}
