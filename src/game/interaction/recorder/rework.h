#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "game/interaction/recorder/linked_entities.h"
#include "game/interaction/recorder/snapshot.h"

class RecorderTimeline;
class SuspendedPhysics;

// One grab during playback. What the player holds moves under physics again, the timeline runs, and the new motion is
// written over the recorded one.
class Rework {
public:
    struct Options {
        // Off: the grabbed entity alone moves, weightless and with these drags, so that one limb can be posed.
        bool withConnected = true;
        float linearDrag = 0.0f;
        float angularDrag = 0.0f;
    };

    Rework(Game::Core::PhysicalEntity2D& grabbed, const Options& options, SuspendedPhysics& physics,
           RecorderTimeline& timeline);

    // Into the snapshots that the playhead has passed since the last call.
    void WriteUpTo(float time, std::span<AnimationRecorderSnapshot> snapshots);
    // Into the snapshot at that time and all after it.
    void WriteForward(float time, std::span<AnimationRecorderSnapshot> snapshots) const;
    // Puts the bodies' settings and the timeline's state back.
    void End() const;

private:
    struct SavedBody {
        Ref<engine::RigidBody> body;
        engine::BodyType type;
        float gravityScale;
        float linearDrag;
        float angularDrag;
    };

    std::vector<AnimationRecorderEntitySnapshot> HeldPoses() const;

    EntityList _overwriteEntities;
    std::vector<SavedBody> _savedBodies;
    Ref<RecorderTimeline> _timeline;
    bool _timelineStateOverridden = false;
    std::optional<float> _nextOverwriteTime;
};
