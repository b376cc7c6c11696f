/*
 * Runs a door as a two-state switch: `Activate` flips the state and `ApplyState` derives sprites,
 * grid offset, box widths and ignored collisions from it. The offset and sizes cached on creation
 * are the open values, and each change starts from them, so repeated toggles don't add up. While
 * the door is open, the update keeps refreshing the set of colliders that may pass; closing
 * restores exactly those recorded in it.
 */
#include "game/entities/blocks/door_entity.h"

#include "engine/physics/collider.h"
#include "engine/physics/settings.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/sound/sound_manager.h"
#include "game/entities/blocks/block_parameters.h"
#include "game/entities/room/background_window.h"
#include "game/weapons/guns/bullet_entity_2d.h"

using engine::Collider;

namespace {

// A set, because nested entities report the same colliders more than once. Inactive ones are
// included, so they can already pass when they are switched on.
std::set<Ref<Collider>> CollidersToLetThrough(const SceneObject& door) {
    std::set<Ref<Collider>> all;
    for (const auto& entity : engine::FindAll<Game::Core::PhysicalEntity2D>()) {
        if (entity->Object().IsWithin(door)) continue;
        const auto colliders = entity->GetAllInChildren<Collider>(Inactive::Include);
        all.insert(colliders.begin(), colliders.end());
    }
    for (const auto& bullet : engine::FindAll<BulletEntity2D>()) {
        if (const auto collider = bullet->Get<Collider>()) all.insert(collider);
    }
    return all;
}

}  // namespace

void DoorEntity::OnCreate() {
    FacingBlock::OnCreate();
    if (_colliders.empty()) {
        _colliders =
            _includeChildrenColliders ? GetAllInChildren<Collider>(Inactive::Include) : Object().GetAll<Collider>();
    }
    if (const auto parameters = Get<BlockParameters>()) parameters->OnActivate.Add(this, &DoorEntity::Activate);

    // The order matters: the overrides must be in place before the base offset is cached, and the
    // box sizes must be read before `ApplyState` narrows them to the closed width.
    ApplyGridOverrides();
    CacheBaseGridOffset();
    CacheBoxColliderSizes();
    ApplyState(false);
    _lastMirrored = IsMirrored();
}

void DoorEntity::OnUpdate() {
    Block::OnUpdate();
    if (IsMirrored() != _lastMirrored) {
        _lastMirrored = IsMirrored();
        // The closed slab has to move to the new front of the cell. An open door has no offset
        // that depends on its facing.
        if (!IsOpen()) ApplyClosedGridOffset(false);
    }
    if (_ignoreActive && Time::Real() >= _nextIgnoreRefreshTime) {
        RefreshIgnoredCollisions();
        _nextIgnoreRefreshTime = Time::Real() + _openIgnoreRefreshInterval;
    }
}

void DoorEntity::Activate() {
    _state = IsOpen() ? DoorState::Closed : DoorState::Open;
    ApplyState(true);
}

void DoorEntity::ApplyGridOverrides() {
    if (_overrideGridOffset) gridOffset = _gridOffsetOverride;
    if (_overrideGridSize) gridSize = _gridSizeOverride;
}

void DoorEntity::CacheBoxColliderSizes() {
    // Other collider shapes are not recorded and so keep their size when the door closes.
    for (const auto& collider : _colliders) {
        if (const auto box = collider.As<engine::BoxCollider>()) _boxColliderSizes[box] = box->Size();
    }
}

// The mask is made when the door is registered, which is after its creation.
void DoorEntity::TryResolveMaskRenderer() {
    if (!_maskRenderer) _maskRenderer = BackgroundWindow::FindMask(Object(), Inactive::Include);
}

void DoorEntity::ApplyState(bool playSound) {
    TryResolveMaskRenderer();
    const bool isOpen = IsOpen();
    for (const auto& renderer : {_spriteRenderer, _maskRenderer}) {
        if (!renderer) continue;
        renderer->Sprite = isOpen ? _openSprite : _closedSprite;
        renderer->Color = isOpen ? _openColor : _closedColor;
    }
    ApplyClosedGridOffset(isOpen);
    ApplyClosedColliderSize(isOpen);
    UpdateCollisionMode(isOpen);

    const auto sound = Game::Audio::SoundManager::Instance();
    if (playSound && sound) sound->PlayAt(isOpen ? _openSound : _closeSound, Position(), this);
}

void DoorEntity::ApplyClosedGridOffset(bool isOpen) {
    if (!_useClosedOffset) return;
    // Carried over by the shift itself: from one side of the cell, the other side's nearest grid point is next door.
    const Vec2 newOffset = _baseGridOffset + (isOpen ? Vec2() : Facing() * _closedOffset);
    const Vec2 shift = newOffset - gridOffset;
    gridOffset = newOffset;
    // Off the grid only the offset changes, and the door stays where it is.
    if (moveByGrid) SnapToGridImmediate(Position() + shift);
}

void DoorEntity::ApplyClosedColliderSize(bool isOpen) {
    for (const auto& [box, size] : _boxColliderSizes) {
        // Only the width shrinks; the height comes from the cached size in both states.
        if (box) box->SetSize(isOpen ? size : Vec2(_closedBoxWidth, size.y));
    }
}

void DoorEntity::UpdateCollisionMode(bool isOpen) {
    if (!isOpen) {
        DisableIgnoredCollisions();
        return;
    }
    _ignoreActive = true;
    // Zero makes the next update refresh again at once; after that the interval applies.
    _nextIgnoreRefreshTime = 0.0f;
    RefreshIgnoredCollisions();
}

void DoorEntity::RefreshIgnoredCollisions() {
    if (_colliders.empty()) return;
    auto current = CollidersToLetThrough(Object());
    // Only differences reach the physics engine. With A and B ignored and B and C found, C is
    // switched on, A is switched off and B is left alone.
    for (const auto& collider : current) {
        if (!_ignoredColliders.contains(collider)) SetIgnore(collider, true);
    }
    for (const auto& collider : _ignoredColliders) {
        if (!current.contains(collider)) SetIgnore(collider, false);
    }
    _ignoredColliders = std::move(current);
}

void DoorEntity::DisableIgnoredCollisions() {
    // Must come before the set is cleared, as nothing else remembers which pairs to restore.
    for (const auto& collider : _ignoredColliders) SetIgnore(collider, false);
    _ignoredColliders.clear();
    _ignoreActive = false;
}

void DoorEntity::SetIgnore(Ref<Collider> other, bool ignore) {
    for (const auto& own : _colliders) {
        // If the door hangs below another entity, that entity's search also returns the door's own
        // colliders, so a collider could meet itself here.
        if (own != other) engine::physics::IgnoreCollision(own, other, ignore);
    }
}
