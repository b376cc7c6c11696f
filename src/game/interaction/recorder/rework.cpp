/*
 * The constructor saves the settings of the affected bodies, sets them up for the grab and starts
 * a paused timeline. During the grab the write calls read the current poses of the held entities
 * and their riders and put them into snapshots, where the entries of other entities stay as they
 * are. End gives the saved settings back; it must be called, as destruction does not do it.
 */
#include "game/interaction/recorder/rework.h"

#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"
#include "game/interaction/recorder/suspended_physics.h"

using engine::BodyType;
using Game::Core::PhysicalEntity2D;

Rework::Rework(PhysicalEntity2D& grabbed, const Options& options, SuspendedPhysics& physics, RecorderTimeline& timeline)
    : _overwriteEntities(OverwriteEntities(grabbed, options.withConnected)),
      _timeline(timeline),
      _timelineStateOverridden(timeline.State() == TimelineState::Pause) {
    for (const Ref<PhysicalEntity2D>& entity : _overwriteEntities) {
        if (!entity->Body) continue;
        engine::RigidBody& body = *entity->Body;
        // The type is asked of the suspended physics, because the body itself may be kinematic
        // just for the playback.
        _savedBodies.push_back(
            {body, physics.OriginalType(body), body.GravityScale(), body.LinearDrag(), body.AngularDrag()});
        // When one limb is posed alone, any other body in the list is kinematic and so does not
        // give way to it.
        body.SetType(options.withConnected || entity.Get() == &grabbed ? BodyType::Dynamic : BodyType::Kinematic);
        if (options.withConnected) continue;
        body.SetGravityScale(0.0f);
        body.SetLinearDrag(options.linearDrag);
        body.SetAngularDrag(options.angularDrag);
    }
    if (_timelineStateOverridden) timeline.SetState(TimelineState::Play);
}

void Rework::WriteUpTo(float time, std::span<AnimationRecorderSnapshot> snapshots) {
    // The schedule starts again when the playhead has been dragged back.
    if (!_nextOverwriteTime || *_nextOverwriteTime > time + RecordInterval) _nextOverwriteTime = time;
    if (snapshots.empty() || *_nextOverwriteTime > time) return;

    const auto poses = HeldPoses();
    // The reference writes into the member, so the schedule carries over to the next call. From
    // 1.0 with the time at 1.04, the poses go to the snapshots nearest 1.0, 1.017 and 1.033, and
    // 1.05 waits.
    for (float& next = *_nextOverwriteTime; next <= time; next += RecordInterval) {
        AnimationRecorderSnapshot& snapshot = snapshots[ClosestSnapshot(snapshots, next)];
        for (const auto& pose : poses) snapshot.Put(pose);
    }
}

void Rework::WriteForward(float time, std::span<AnimationRecorderSnapshot> snapshots) const {
    if (snapshots.empty()) return;
    const auto poses = HeldPoses();
    // The first one written is the nearest, which can lie slightly before the time.
    for (AnimationRecorderSnapshot& snapshot : snapshots.subspan(ClosestSnapshot(snapshots, time))) {
        for (const auto& pose : poses) snapshot.Put(pose);
    }
}

void Rework::End() const {
    for (const SavedBody& saved : _savedBodies) {
        if (!saved.body) continue;
        saved.body->SetType(saved.type);
        saved.body->SetGravityScale(saved.gravityScale);
        saved.body->SetLinearDrag(saved.linearDrag);
        saved.body->SetAngularDrag(saved.angularDrag);
    }
    // A timeline that was already playing at the grab plays on.
    if (_timelineStateOverridden && _timeline) _timeline->SetState(TimelineState::Pause);
}

// With what rides on the held bodies. That is looked up anew, as a construction is only welded after it was grabbed.
std::vector<AnimationRecorderEntitySnapshot> Rework::HeldPoses() const {
    std::vector<AnimationRecorderEntitySnapshot> poses;
    for (const Ref<PhysicalEntity2D>& held : _overwriteEntities) {
        if (!held) continue;
        for (const Ref<PhysicalEntity2D>& part : held->GetAllInChildren<PhysicalEntity2D>()) {
            // The search below a held entity also finds those that something else carries, and
            // these are left out.
            if (part == held || CarrierOf(*part) == held) poses.push_back(AnimationRecorderEntitySnapshot::Of(*part));
        }
    }
    return poses;
}
