#pragma once

#include <optional>

#include "game/shell/scene_singleton.h"

namespace engine {
class Camera;
}

enum class DragDropType { Cancel, BeginDrag, EndDrag, Drag, Down, Clicked };

// The settings of spawning, and the meeting point of the inventory's gestures and the taps in the room.
class DragDropController : public SceneSingleton<DragDropController> {
public:
    struct SpawnCheck {
        Vec2 Position;
        bool IsFree;
    };

    // The opacity of a ghost.
    float holdAlpha = 0.5f;
    // How far a finger may move and still tap.
    float armSpawnReleaseTolerancePx = 12.0f;
    // The depth of every spawned item. NaN leaves each its template's.
    float _spawnZ = 0.0f;
    engine::LayerMask _blockSpawnLayers = engine::LayerMask::All();
    float spawnCheckRadius = 0.1f;
    // The last gesture on an inventory button.
    ::DragDropType DragDropType = ::DragDropType::Cancel;

    Event<> Disarmed;
    // With the screen point of the tap.
    Event<Vec2> TriedSpawnInArmMode;

    Vec2 ScreenToWorld(Vec2 screenPoint);
    float SpawnCheckRadius() const { return spawnCheckRadius; }
    void SetState(::DragDropType gesture) { DragDropType = gesture; }
    void Disarm() { Disarmed.Raise(); }
    void TrySpawnInArmMode(Vec2 screenPoint) { TriedSpawnInArmMode.Raise(screenPoint); }
    // For diagnostics.
    void ReportSpawnCheck(Vec2 position, bool result) { _lastSpawnCheck = {position, result}; }

    void OnDrawGizmos() override;

private:
    Ref<engine::Camera> _worldCam;
    std::optional<SpawnCheck> _lastSpawnCheck;
};
