#pragma once

#include <span>

#include "game/interaction/camera/camera_shake_config.h"
#include "game/shell/router.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

class PhysicalEntityControls;

// Moves the main camera: one finger pans and leaves it gliding, two zoom, and a blast shakes it. The finger that holds
// an entity is left to the grab.
class CameraControls : public Component {
public:
    // Found in the scene when left empty.
    Ref<PhysicalEntityControls> _entityControls;
    float _dragSpeedMouse = 0.004f;
    float _dragSpeedTouch = 0.05f;
    // The share of the glide that is left after a frame.
    float _inertia = 0.9f;
    float _zoomExpoMouse = 3.0f;
    float _zoomExpoTouch = 1.0f;
    float _minZoom = 2.0f;
    float _maxZoom = 20.0f;
    // Fingers this near the point at which something is held neither pan nor zoom.
    float _panDeadZoneWorld = 0.5f;

    float _shakeDuration = 0.5f;
    float _shakeMagnitude = 0.1f;
    bool _enablePositionShake = true;
    bool _enableRotationShake = false;
    float _rotationMagnitude = 1.0f;

    void UpdateConfig(const CameraShakeConfig& cameraShakeConfig);
    // Ignored while a shake runs.
    void Shake() { Shake(_shakeDuration, _shakeMagnitude); }
    void Shake(float duration, float magnitude);
    // Puts the camera back where the shake found it.
    void StopShaking();

    void UpdateZoom(float min, float max);
    void UpdateDragSpeed(float speed) { _dragSpeedTouch = speed; }
    void UpdateZoomExpo(float speed) { _zoomExpoTouch = speed; }
    void StopGliding() { _dragVelocity = {}; }

    // The point itself when there is no camera.
    Vec2 ScreenToWorld(Vec2 screenPos) const;
    // For a scene that reads the mouse itself, instead of the touches made from it.
    void HandleMouse();

    void OnCreate() override;

private:
    void OnFrame() override;

    bool IsHolding() const;
    void HandleFreeTouches(std::span<const engine::Touch> touches);
    void HandleTouchesBesideGrab(std::span<const engine::Touch> touches);
    void PanByTouch(const engine::Touch& touch);
    void Pan(Vec2 delta);
    void PinchZoom(const engine::Touch& a, const engine::Touch& b);
    void Zoom(float factor, Vec2 screenPoint);
    void MoveBy(Vec2 delta);
    Routine ShakeRoutine(float duration, float magnitude);

    Ref<engine::Camera> _camera;
    Vec2 _dragVelocity{};
    Vec2 _lastMousePos{};
    bool _draggingNow = false;
    // Since the fingers last all lifted.
    float _accumulatedDragDistance = 0.0f;
    engine::RoutineHandle _shake;
    // Where the running shake began.
    Vec2 _originalPosition{};
    float _originalRotation = 0.0f;
};

// Gives the camera its limits and sensitivities from the configuration.
class CameraRouter : public IRouter {
public:
    void Init() override;

private:
    void ApplyConfig();

    Ref<CameraControls> _cameraControls;
};
