/*
 * Finds the world positions of the whole tiles in the repeated crack sprite and keeps those whose
 * centre the camera sees. The list is a member that each call clears and refills, and the gizmos
 * draw its latest content.
 */
#include "game/effects/cracks/background_crack_view.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float kFitTolerance = 0.0001f;
constexpr engine::Rect kViewport{{0.0f, 0.0f}, {1.0f, 1.0f}};

}  // namespace

void BackgroundCrackView::OnCreate() {
    if (!spriteRenderer) spriteRenderer = Get<engine::SpriteRenderer>();
}

const std::vector<Vec2>& BackgroundCrackView::GetVisibleTileCenters(Ref<engine::Camera> camera) {
    _visibleCenters.clear();
    if (!camera || !spriteRenderer || !spriteRenderer->Sprite) return _visibleCenters;
    const Vec2 tile = spriteRenderer->Sprite->Size() * glm::abs(spriteRenderer->Object().WorldScale());
    // Guards the division by the tile size below.
    if (std::min(tile.x, tile.y) <= std::numeric_limits<float>::epsilon()) return _visibleCenters;

    const engine::Rect bounds = spriteRenderer->Bounds();
    // The conversion cuts off fractions, so a partial tile is dropped. The tolerance saves a whole
    // one from rounding errors: 2.99999 tiles of size 1 count as 3, not 2.
    const glm::ivec2 wholeTiles((bounds.Size() + kFitTolerance) / tile);
    for (int row = 0; row < wholeTiles.y; ++row) {
        for (int column = 0; column < wholeTiles.x; ++column) {
            // Half a tile leads from corner to centre: from -2 with tiles of 1, the first centre
            // is at -1.5.
            const Vec2 center = bounds.Min + (Vec2(column, row) + 0.5f) * tile;
            if (kViewport.Contains(camera->WorldToViewport(center))) _visibleCenters.push_back(center);
        }
    }
    return _visibleCenters;
}

const std::vector<Vec2>& BackgroundCrackView::RefreshVisibleCenters() {
    return GetVisibleTileCenters(engine::Camera::Main());
}

void BackgroundCrackView::OnDrawGizmos() {
    for (const Vec2& center : _visibleCenters) engine::Gizmos::Disc(center, _gizmoRadius, _gizmoColor);
}
