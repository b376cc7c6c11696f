#pragma once

#include <span>
#include <vector>

#include "game/prelude.h"

namespace Game::Core {
class PhysicalEntity2D;
}

// Seconds of timeline time between two snapshots.
inline constexpr float RecordInterval = 1.0f / 60.0f;
// Two times that are closer than this count as one.
inline constexpr float PlaybackEpsilon = 0.0001f;

// What stands for an entity in a recording, also after it is gone.
int InstanceIdOf(const Game::Core::PhysicalEntity2D& entity);

// The pose of one entity. A minute of a hundred entities holds 360,000 of these: keep it small.
struct AnimationRecorderEntitySnapshot {
    int InstanceId = 0;
    // In the world; z is the depth.
    Vec3 Position{};
    float RotationZ = 0.0f;
    Vec2 Scale{1.0f, 1.0f};
    // The parent is the entity that it is jointed to. It is replayed at LocalPosition from there.
    bool HasParent = false;
    int ParentInstanceId = 0;
    Vec2 LocalPosition{};

    static AnimationRecorderEntitySnapshot Of(const Game::Core::PhysicalEntity2D& entity);

    // A jointed entity keeps its own world angle too.
    float LocalRotationZ() const { return RotationZ; }
};

// The poses of all entities at one time, in order of their ids.
class AnimationRecorderSnapshot {
public:
    AnimationRecorderSnapshot(float time, std::size_t capacity);

    float Time() const { return _time; }
    const std::vector<AnimationRecorderEntitySnapshot>& Entities() const { return _entities; }
    // Null when the entity was not there.
    const AnimationRecorderEntitySnapshot* Find(int instanceId) const;
    // Replaces the entity's entry, or adds one.
    void Put(const AnimationRecorderEntitySnapshot& entry);

private:
    float _time;
    std::vector<AnimationRecorderEntitySnapshot> _entities;
};

// The index of the snapshot nearest to a time, the earlier one on a tie. The list ascends by time, and is not empty.
std::size_t ClosestSnapshot(std::span<const AnimationRecorderSnapshot> snapshots, float time);
