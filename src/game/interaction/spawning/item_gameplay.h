#pragma once

#include <optional>
#include <vector>

#include "game/prelude.h"

namespace engine {
class BoxCollider;
class RigidBody;
class SpriteRenderer;
enum class BodyType;
}  // namespace engine

class BaseItemView;
class Block;

// Carries a spawned item into the room: as a ghost that touches nothing while it is dragged, and for real once it is
// placed. The router adds one to the item's root, unless the template brings its own.
class ItemGameplay : public Component {
public:
    engine::LayerMask BlockSpawnLayers = engine::LayerMask::All();
    Ref<class BaseItemView> BaseItemView;
    // Set by a grid block's template. The ghost then moves freely, and is refused inside another block or these boxes.
    Ref<Block> _block;
    std::vector<Ref<engine::BoxCollider>> _boxColliders;

    void PrepareForDrag(float alpha);
    // The ghost gets there in the next physics step.
    void MoveToPosition(Vec2 point);
    void FinalizePlacement();
    void CancelPlacement() { engine::Destroy(Object()); }
    bool IsDragging() const { return _isDragging; }

    void SetVisualAlpha(float alpha);
    // Those that the template has switched off stay off.
    void SetCollidersEnabled(bool enabled);
    bool CanBePlacedAt(Vec2 position) const;

    void OnCreate() override;

private:
    struct RecordedCollider {
        Ref<engine::Collider> collider;
        bool wasEnabled;
    };

    // Rests while no move waits for the next step.
    void OnPhysicsStep() override;
    void ApplyPendingMove();
    void SetAppearance(float alpha);
    bool IsBlockInsideAnother() const;

    Ref<engine::RigidBody> _rb;
    engine::BodyType _originalBodyType{};
    std::vector<RecordedCollider> _colliders;
    std::vector<Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::optional<Vec2> _targetPosition;
    bool _placementFinalized = false;
    bool _isDragging = false;
};

// Marks an item as only just placed, so that the taps that placed it do not open its parameter panel.
class SpawnCooldown : public Component {
public:
    float _cooldown = 0.5f;

    bool IsBlocked() const { return Time::Now() - _spawnedAt < _cooldown; }

    void OnCreate() override { _spawnedAt = Time::Now(); }

private:
    float _spawnedAt = 0.0f;
};
