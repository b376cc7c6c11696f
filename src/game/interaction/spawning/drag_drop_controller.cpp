/*
 * Converts screen points through the main camera, which is looked up whenever none is held, and
 * draws the last spawn check, green when free, otherwise red.
 */
#include "game/interaction/spawning/drag_drop_controller.h"

#include "engine/render/camera.h"
#include "engine/render/gizmos.h"

Vec2 DragDropController::ScreenToWorld(Vec2 screenPoint) {
    if (!_worldCam) _worldCam = engine::Camera::Main();
    return _worldCam->ScreenToWorld(screenPoint);
}

void DragDropController::OnDrawGizmos() {
    if (!_lastSpawnCheck) return;
    engine::Gizmos::WireCircle(_lastSpawnCheck->Position, spawnCheckRadius,
                               _lastSpawnCheck->IsFree ? engine::kGreen : engine::kRed);
}
