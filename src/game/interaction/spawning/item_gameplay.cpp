/*
 * Carries an item from the start of a drag to its placement. PrepareForDrag makes the body
 * kinematic and switches the colliders off, MoveToPosition only stores a target, and the next
 * physics step or FinalizePlacement moves the item there. Finalizing cancels a block that lies
 * inside another, and otherwise gives back full opacity, the body type and the colliders. OnCreate
 * has to run before the first drag, while type and colliders are still the item's own.
 */
#include "game/interaction/spawning/item_gameplay.h"

#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/constructions/blocks/block_view.h"
#include "game/entities/blocks/block.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/spawning/item_visitors.h"

namespace {

// Two blocks in one cell have the same box, but for rounding.
constexpr float kSameBoxTolerance = 0.001f;

// The block would get there by itself, but only after it has been tested against the others, and has fallen a step.
void LockToGrid(Block& block) {
    block.SetConstrains(engine::Constraints::FreezeAll);
    block.SnapToGrid();
}

bool IsColliderInsideBox(const engine::Rect& bounds, Ref<engine::BoxCollider> box) {
    if (!box) return false;
    const engine::Rect outer = box->Bounds().Grown(kSameBoxTolerance);
    // Both corners have to be inside. A box from 0 to 1 is inside one from 0 to 2, but a box from
    // 1.5 to 2.5 only overlaps it and does not count.
    return outer.Contains(bounds.Min) && outer.Contains(bounds.Max);
}

}  // namespace

void ItemGameplay::OnCreate() {
    _rb = Get<engine::RigidBody>();
    if (_rb) _originalBodyType = _rb->Type();
    for (const auto& collider : GetAllInChildren<engine::Collider>(Inactive::Include)) {
        _colliders.push_back({collider, collider->IsEnabled()});
    }
    _spriteRenderers = GetAllInChildren<engine::SpriteRenderer>(Inactive::Include);
    // Sprites with Bone in their names are left out, so SetVisualAlpha does not touch them.
    std::erase_if(_spriteRenderers, [](const auto& renderer) { return engine::Contains(renderer->Name(), "Bone"); });
}

void ItemGameplay::PrepareForDrag(float alpha) {
    // Only a block that moves by the grid is kept, with that switched off for the drag. For
    // anything else the null pointer makes FinalizePlacement skip the grid and the test against
    // other blocks.
    if (_block && _block->moveByGrid) {
        _block->moveByGrid = false;
    } else {
        _block = nullptr;
    }
    _placementFinalized = false;
    _isDragging = true;
    Wake();
    SetAppearance(alpha);
    if (_rb) {
        _rb->SetType(engine::BodyType::Kinematic);
        _rb->SetVelocity({});
        _rb->SetAngularVelocity(0.0f);
    }
    SetCollidersEnabled(false);
}

void ItemGameplay::MoveToPosition(Vec2 point) {
    if (!_isDragging || _placementFinalized) return;
    _targetPosition = point;
    Wake();
}

void ItemGameplay::OnPhysicsStep() {
    ApplyPendingMove();
    // ApplyPendingMove uses the target up, so the item rests again in the same step until
    // MoveToPosition wakes it.
    if (!_targetPosition || !_isDragging) Rest();
}

void ItemGameplay::ApplyPendingMove() {
    if (!_targetPosition || !_isDragging) return;
    // PrepareForDrag leaves the body kinematic, so a drag sets the object's position directly
    // unless the body has been made dynamic since.
    if (_rb && _rb->IsDynamic()) {
        _rb->MovePosition(*_targetPosition);
    } else {
        Object().SetPosition(*_targetPosition);
    }
    _targetPosition.reset();
}

void ItemGameplay::FinalizePlacement() {
    // Not every frame has a physics step, and the item belongs where the finger lifted.
    ApplyPendingMove();
    _isDragging = false;
    if (_block) {
        // A block with Box in its name does not get the grid movement back, and so is not locked
        // to a cell here.
        if (!engine::Contains(_block->Name(), "Box")) _block->moveByGrid = true;
        if (_block->moveByGrid) LockToGrid(*_block);
        // Comes after the snap, since the cell decides which box the block ends up in.
        if (IsBlockInsideAnother()) {
            if (const Ref<ItemController> registry = ItemController::Instance()) registry->Remove(BaseItemView);
            return CancelPlacement();
        }
    }
    // A second call gets no further than this until PrepareForDrag clears the flag.
    if (_placementFinalized) return;

    _placementFinalized = true;
    SetAppearance(1.0f);
    if (_rb) _rb->SetType(_originalBodyType);
    SetCollidersEnabled(true);
    Object().GetOrAdd<SpawnCooldown>();
}

bool ItemGameplay::IsBlockInsideAnother() const {
    const Ref<engine::BoxCollider> own = _block->Get<engine::BoxCollider>();
    if (!own) return false;
    const auto holdsOwn = std::bind_front(IsColliderInsideBox, own->Bounds());
    if (std::ranges::any_of(_boxColliders, holdsOwn)) return true;

    const Ref<ItemController> registry = ItemController::Instance();
    return registry && std::ranges::any_of(registry->GetViewsBy<BlockView>(), [&](const Ref<BlockView>& view) {
               // The block's own view is passed over, as its box would contain itself.
               return view->Get<Block>() != _block && holdsOwn(view->Get<engine::BoxCollider>());
           });
}

void ItemGameplay::SetAppearance(float alpha) {
    AppearItemVisitor visitor(*this, alpha);
    if (BaseItemView) BaseItemView->Accept(visitor);
}

void ItemGameplay::SetVisualAlpha(float alpha) {
    for (const auto& renderer : _spriteRenderers) {
        if (renderer) renderer->Color.a = alpha;
    }
}

void ItemGameplay::SetCollidersEnabled(bool enabled) {
    for (const auto& [collider, wasEnabled] : _colliders) {
        // A collider that was off when the item was created stays off.
        if (collider) collider->SetEnabled(enabled && wasEnabled);
    }
}

bool ItemGameplay::CanBePlacedAt(Vec2 position) const {
    // Tests a single point and not the item's extent: one collider there in the blocking layers is
    // enough to refuse.
    return engine::physics::OverlapPoint(position, {.Mask = BlockSpawnLayers}).empty();
}
