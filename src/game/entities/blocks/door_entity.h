#pragma once

#include <map>
#include <set>
#include <vector>

#include "game/entities/blocks/facing_block.h"

namespace engine {
class BoxCollider;
class Sprite;
}  // namespace engine

enum class DoorState { Closed, Open };

// A block that the activate button opens and closes. Closed, it is a thin slab at the front of its cell; open, it fills
// the cell and lets every entity and bullet through.
class DoorEntity : public FacingBlock {
public:
    DoorState _state = DoorState::Closed;
    Ref<engine::Sprite> _closedSprite;
    Color _closedColor;
    Ref<engine::Sprite> _openSprite;
    Color _openColor;
    // These two are found when left empty.
    Ref<engine::SpriteRenderer> _maskRenderer;
    std::vector<Ref<engine::Collider>> _colliders;
    bool _includeChildrenColliders = true;

    bool _overrideGridOffset = true;
    Vec2 _gridOffsetOverride{0.5f, 1.0f};
    bool _overrideGridSize = false;
    Vec2 _gridSizeOverride{1.0f, 1.0f};
    bool _useClosedOffset = true;
    float _closedOffset = 0.35f;

    Ref<Game::Audio::SoundProfile> _openSound;
    Ref<Game::Audio::SoundProfile> _closeSound;
    // Real seconds between two looks for new things to let through.
    float _openIgnoreRefreshInterval = 0.25f;
    float _closedBoxWidth = 0.24f;

    void Activate();
    Vec2 GetGridOffset() const { return gridOffset; }
    void SetGridOffset(Vec2 offset) { gridOffset = offset; }
    Vec2 GetGridSize() const { return gridSize; }

    void OnCreate() override;

protected:
    void OnUpdate() override;
    // It follows its mirroring in every frame.
    bool IsIdle() const override { return false; }

private:
    bool IsOpen() const { return _state == DoorState::Open; }
    void ApplyGridOverrides();
    void CacheBaseGridOffset() { _baseGridOffset = gridOffset; }
    void CacheBoxColliderSizes();
    void TryResolveMaskRenderer();

    void ApplyState(bool playSound);
    void ApplyClosedGridOffset(bool isOpen);
    void SnapToGridImmediate(Vec2 from) { Object().SetPosition(NearestGridPoint(from)); }
    void ApplyClosedColliderSize(bool isOpen);
    void UpdateCollisionMode(bool isOpen);
    void RefreshIgnoredCollisions();
    void DisableIgnoredCollisions();
    void SetIgnore(Ref<engine::Collider> other, bool ignore);

    Vec2 _baseGridOffset{};
    float _nextIgnoreRefreshTime = 0.0f;
    bool _ignoreActive = false;
    std::set<Ref<engine::Collider>> _ignoredColliders;
    std::map<Ref<engine::BoxCollider>, Vec2> _boxColliderSizes;
    bool _lastMirrored = false;
};
