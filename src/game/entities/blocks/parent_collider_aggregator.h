#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class BoxCollider;
}

// On the root of a welded figure, whose other blocks are only triggers: keeps a solid copy of each of their boxes on
// the root. The root's first box is its own; every further one is a copy.
class ParentColliderAggregator : public Component {
public:
    // Copies that are still right stay, and so do their contacts.
    void ReloadColliders();
    void RemoveColliders();
    Vec2 CalculateRelativeOffset(const engine::BoxCollider& childCollider) const;

private:
    void OnFrame() override { ReloadColliders(); }

    void CollectChildBoxes(const SceneObject& parent);

    // Scratch space, kept between frames.
    std::vector<const engine::BoxCollider*> _childBoxes;
};
