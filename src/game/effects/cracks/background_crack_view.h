#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

// The overlay of cracks, tiled over the backdrop.
class BackgroundCrackView : public Component {
public:
    // Its own, unless set.
    Ref<engine::SpriteRenderer> spriteRenderer;
    Color _gizmoColor{0.1f, 0.9f, 0.2f, 0.8f};
    float _gizmoRadius = 0.05f;

    // Row by row from the bottom; good until the next call.
    const std::vector<Vec2>& GetVisibleTileCenters(Ref<engine::Camera> camera);
    const std::vector<Vec2>& RefreshVisibleCenters();

    void OnCreate() override;
    void OnDrawGizmos() override;

private:
    std::vector<Vec2> _visibleCenters;
};
