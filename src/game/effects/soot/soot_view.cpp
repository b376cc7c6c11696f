#include "game/effects/soot/soot_view.h"

#include "engine/physics/collider.h"
#include "game/effects/soot/soot_router.h"
#include "game/entities/blocks/block.h"
#include "game/entities/room/border_views.h"

namespace {

constexpr float kDepthInFloor = 0.5f;

}  // namespace

void SootView::UpdateBomb(Vec2 position, float explosionRadius) {
    _bombPosition = position;
    _explosionRadius = explosionRadius;
}

void SootView::OnCreate() {
    if (const auto controller = SootController::TryInstance()) controller->Add(this);
}

void SootView::OnTriggerBegin(Ref<engine::Collider> other) {
    if (!other) return;
    const Ref<SceneObject> object = other->Object();
    const bool isFloor = object->Get<FloorView>() != nullptr;
    if (!isFloor && !object->Get<Game::Core::PhysicalEntity2D>()) return;
    // The root of a welded figure has a collider for each of its blocks, and each of those gets its mark.
    if (!object->Get<Block>() && std::ranges::count(_touched, object) > 0) return;
    _touched.push_back(object);

    Vec2 point = other->ClosestPoint(_bombPosition);
    if (isFloor) point.y -= kDepthInFloor;
    TriggerEntered.Raise(object, point, _explosionRadius);
}
