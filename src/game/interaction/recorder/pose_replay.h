#pragma once

#include <vector>

#include "game/interaction/recorder/linked_entities.h"
#include "game/interaction/recorder/snapshot.h"

// Where playback wants an entity. Made without values, it is the invalid one.
struct AnimationRecorderTarget {
    Vec3 Position{};
    float RotationZ = 0.0f;
    Vec2 Scale{1.0f, 1.0f};
    bool IsValid = false;

    engine::Affine ToWorld() const { return engine::Affine::From(Vec2(Position), RotationZ, Scale); }
};

// Eases entities toward their poses in a snapshot. A jointed one follows the replayed pose of its parent, so that it
// stays attached when that has been reworked.
class PoseReplay {
public:
    // Moves all but the held ones by a share of the way. The entities are in order of their ids.
    void Ease(const EntityList& entities, const EntityList& held, const AnimationRecorderSnapshot& snapshot,
              float share);

private:
    // An entity that is both in the room and in the snapshot.
    struct Actor {
        int id = 0;
        Ref<Game::Core::PhysicalEntity2D> entity;
        const AnimationRecorderEntitySnapshot* entry = nullptr;
        AnimationRecorderTarget target{};
    };

    void Cast(const EntityList& entities, const AnimationRecorderSnapshot& snapshot);
    Actor* FindActor(int id);
    const AnimationRecorderTarget& ResolveTarget(Actor& actor);

    // Good for one call; kept only for its memory.
    std::vector<Actor> _actors;
};
