#pragma once

#include <optional>

#include "game/prelude.h"

namespace engine {
class Camera;
}

// Keeps a camera from passing through colliders, whatever moved it.
class CameraPointCollisionClamp2D : public Component {
public:
    // The main camera when left empty.
    Ref<engine::Camera> _targetCamera;
    engine::LayerMask _collisionMask;
    float _skin = 0.02f;
    // 0 probes with a ray.
    float _probeRadius = 0.0f;
    bool _drawDebug = false;
    Color _debugColor{1.0f, 0.6f, 0.0f, 0.9f};

    // Takes the camera's present position as a good one, wherever that is. A camera that is then nearer to a collider
    // than its probe allows probes with less until it has room again.
    void Reset();

    void OnEnable() override { Reset(); }
    void OnValidate() override;
    void OnDrawGizmos() override;

private:
    struct Sweep {
        Vec2 from{};
        Vec2 to{};
        Vec2 reached{};
        std::optional<Vec2> hitPoint{};
    };

    void OnLateFrame() override;
    float RadiusThatFitsAt(Vec2 point) const;
    Sweep Cast(Vec2 from, Vec2 to) const;

    std::optional<Vec2> _lastSafePos;
    // Below `_probeRadius` until there has been room for all of it: a probe that starts inside a collider cannot move.
    float _radius = 0.0f;
    Sweep _lastSweep;
};
