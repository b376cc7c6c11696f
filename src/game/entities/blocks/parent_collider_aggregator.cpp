#include "game/entities/blocks/parent_collider_aggregator.h"

#include "engine/physics/collider.h"

namespace {

// Wide enough for the rounding of a trip through world space.
constexpr float kOffsetTolerance = 1e-3f;

// At once: left for the rest of the frame, they would collide with the blocks that they stood for.
void RemoveBoxesFrom(const std::vector<Ref<engine::BoxCollider>>& boxes, std::size_t first) {
    for (std::size_t i = first; i < boxes.size(); ++i) engine::DestroyComponentNow(boxes[i]);
}

}  // namespace

void ParentColliderAggregator::RemoveColliders() { RemoveBoxesFrom(Object().GetAll<engine::BoxCollider>(), 1); }

// The copies share one body, so they never collide with one another.
void ParentColliderAggregator::ReloadColliders() {
    _childBoxes.clear();
    CollectChildBoxes(Object());
    const auto boxes = Object().GetAll<engine::BoxCollider>();

    std::size_t next = 1;
    for (const engine::BoxCollider* child : _childBoxes) {
        const Vec2 offset = CalculateRelativeOffset(*child);
        if (next >= boxes.size()) {
            Object().Add<engine::BoxCollider>(child->Size(), offset);
            continue;
        }
        engine::BoxCollider& copy = *boxes[next++];
        if (copy.Size() != child->Size()) copy.SetSize(child->Size());
        if (engine::Distance(copy.Offset(), offset) > kOffsetTolerance) copy.SetOffset(offset);
    }
    RemoveBoxesFrom(boxes, next);
}

void ParentColliderAggregator::CollectChildBoxes(const SceneObject& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& child = parent.Child(i);
        if (!child.IsActiveSelf()) continue;
        if (const auto box = child.Get<engine::BoxCollider>()) _childBoxes.push_back(box);
        CollectChildBoxes(child);
    }
}

Vec2 ParentColliderAggregator::CalculateRelativeOffset(const engine::BoxCollider& childCollider) const {
    return Object().InverseTransformPoint(childCollider.Position()) + childCollider.Offset();
}
