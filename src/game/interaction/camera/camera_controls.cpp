/*
 * Moves, zooms and shakes the main camera, and passes the configured limits and sensitivities to
 * it. Each frame the touches go one of two ways, depending on whether an entity is being held, and
 * end in Pan or Zoom, which both move the camera through MoveBy. Pan also leaves behind a
 * velocity, which carries the camera on in frames without a pan, and a running distance, which
 * closes the vehicle panel once it is long enough. A shake runs as a routine around the pose the
 * camera had when it began.
 */
#include "game/interaction/camera/camera_controls.h"

#include "engine/render/camera.h"
#include "game/entities/vehicles/transport_ui.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/interaction/input/ui_input_gate.h"
#include "game/shell/config/global_config_controller.h"

using engine::Touch;

namespace {

constexpr float kPanPerSize = 0.02f;
// In world units, measured along the path of the drag: 2 to the right and 1 back to the left
// already make 3.
constexpr float kPanThatLeavesVehicle = 3.0f;
constexpr float kMinGlideSpeedSquared = 0.0001f;
constexpr float kMinPinchPixels = 0.001f;
constexpr float kMinDivisor = 0.0001f;
constexpr int kMiddleButton = 2;

// A point inside the unit sphere, seen from the front.
Vec2 RandomJitter() {
    // The cube root spreads the points evenly through the sphere instead of crowding them at the
    // centre: a value of 0.125 gives a radius of 0.5, within which lies an eighth of the volume.
    const float radius = std::cbrt(Random::Value());
    const float depth = Random::Range(-1.0f, 1.0f);
    return Random::Direction() * radius * std::sqrt(1.0f - depth * depth);
}

}  // namespace

void CameraControls::OnCreate() {
    _camera = engine::Camera::Main();
    if (!_entityControls) _entityControls = engine::Find<PhysicalEntityControls>();
}

void CameraControls::OnFrame() {
    if (!_camera) _camera = engine::Camera::Main();
    if (!_camera) return;

    const std::span<const Touch> touches = UIInputGate::touches();
    IsHolding() ? HandleTouchesBesideGrab(touches) : HandleFreeTouches(touches);
    if (touches.empty()) _accumulatedDragDistance = 0.0f;

    // Pan sets the flag, and reading it also clears it, so the glide starts in the first frame
    // without a pan.
    if (std::exchange(_draggingNow, false)) {
        const auto vehiclePanel = Game::UI::TransportUI::Instance();
        if (vehiclePanel && _accumulatedDragDistance >= kPanThatLeavesVehicle) vehiclePanel->Hide();
    } else if (engine::LengthSquared(_dragVelocity) > kMinGlideSpeedSquared) {
        MoveBy(_dragVelocity * Time::Delta());
        // The speed shrinks by the same factor each frame: with an inertia of 0.9, 10 becomes 9
        // and then 8.1. Below 0.01 the glide ends.
        _dragVelocity *= _inertia;
    }
}

bool CameraControls::IsHolding() const { return _entityControls && _entityControls->HasGrab; }

void CameraControls::HandleFreeTouches(std::span<const Touch> touches) {
    if (touches.size() >= 2) {
        PinchZoom(touches[0], touches[1]);
    } else if (!touches.empty()) {
        PanByTouch(touches[0]);
    }
}

// The touch nearest to the grab point is taken for the one that holds the entity and is left out,
// however far away it is. Of the others, those beyond the dead zone move the camera, the farthest
// first. With touches at 0.2, 4 and 7 and a dead zone of 1, the one at 7 pans, and those at 7 and
// 4 zoom.
void CameraControls::HandleTouchesBesideGrab(std::span<const Touch> touches) {
    if (touches.size() < 2 || _entityControls->IsRotating) return;

    const auto distance = [this](const Touch& touch) {
        return engine::Distance(ScreenToWorld(touch.Position), _entityControls->GrabPointWorld);
    };
    std::vector<Touch> free(touches.begin(), touches.end());
    free.erase(std::ranges::min_element(free, {}, distance));
    std::erase_if(free, [&](const Touch& touch) { return distance(touch) <= _panDeadZoneWorld; });
    std::ranges::stable_sort(free, std::greater{}, distance);

    if (!free.empty()) PanByTouch(free[0]);
    if (free.size() >= 2) PinchZoom(free[0], free[1]);
}

void CameraControls::PanByTouch(const Touch& touch) {
    if (touch.Phase != engine::TouchPhase::Moved) return;
    // The camera goes against the finger, so the scene seems to follow it. Scaling by the camera's
    // size keeps this alike at every zoom: 10 pixels at size 5 and speed 1 move it by 1 unit.
    Pan(-touch.Delta * _dragSpeedTouch * _camera->OrthographicSize * kPanPerSize);
}

void CameraControls::Pan(Vec2 delta) {
    MoveBy(delta);
    _accumulatedDragDistance += engine::Length(delta);
    _draggingNow = true;
    // Kept per second rather than per frame, because the glide multiplies it by the frame time
    // again.
    _dragVelocity = delta / std::max(Time::Delta(), kMinDivisor);
}

void CameraControls::PinchZoom(const Touch& a, const Touch& b) {
    // Taking each touch's delta away gives its earlier position, so no pinch state has to be kept
    // between frames. Fingers that go from 100 to 200 pixels apart give a ratio of 2, which at an
    // exponent of 1 halves the camera's size.
    const float previous = engine::Distance(a.Position - a.Delta, b.Position - b.Delta);
    if (previous < kMinPinchPixels) return;
    Zoom(std::pow(engine::Distance(a.Position, b.Position) / previous, _zoomExpoTouch),
         (a.Position + b.Position) * 0.5f);
}

void CameraControls::Zoom(float factor, Vec2 screenPoint) {
    const Vec2 before = ScreenToWorld(screenPoint);
    const float size = _camera->OrthographicSize / std::max(factor, kMinDivisor);
    _camera->OrthographicSize = engine::Clamp(size, _minZoom, _maxZoom);
    // Moves the camera back by as much as the zoom shifted the point, so what lies under the
    // fingers stays there. The size is clamped beforehand, so at a zoom limit nothing shifts.
    MoveBy(before - ScreenToWorld(screenPoint));
}

void CameraControls::MoveBy(Vec2 delta) { _camera->Object().SetPosition(_camera->Position() + delta); }

void CameraControls::HandleMouse() {
    const Vec2 pointer = UIInputGate::mousePosition();
    const Vec2 moved = pointer - std::exchange(_lastMousePos, pointer);
    if (const float wheel = UIInputGate::GetAxis(kWheelAxis); wheel != 0.0f) {
        Zoom(std::exp(wheel * _zoomExpoMouse), pointer);
    }
    if (UIInputGate::GetMouseButton(kMiddleButton) || (UIInputGate::GetMouseButton(0) && !IsHolding())) {
        Pan(-moved * _dragSpeedMouse * _camera->OrthographicSize);
    }
}

Vec2 CameraControls::ScreenToWorld(Vec2 screenPos) const {
    return _camera ? _camera->ScreenToWorld(screenPos) : screenPos;
}

void CameraControls::UpdateZoom(float min, float max) {
    _minZoom = min;
    _maxZoom = max;
}

void CameraControls::UpdateConfig(const CameraShakeConfig& cameraShakeConfig) {
    _shakeDuration = cameraShakeConfig.Duration;
    _shakeMagnitude = cameraShakeConfig.Magnitude;
    _enablePositionShake = cameraShakeConfig.EnablePositionShake;
    _enableRotationShake = cameraShakeConfig.EnableRotationShake;
    _rotationMagnitude = cameraShakeConfig.RotationMagnitude;
}

void CameraControls::Shake(float duration, float magnitude) {
    // A second shake during the first is ignored; it would record a shaken pose as the one to
    // return to.
    if (_camera && !_shake) _shake = StartRoutine(ShakeRoutine(duration, magnitude));
}

void CameraControls::StopShaking() {
    if (!_shake) return;
    _shake.Stop();
    // A stopped routine does not reach its own last step, so the pose is restored here.
    _camera->Object().SetPose(_originalPosition, _originalRotation);
}

Routine CameraControls::ShakeRoutine(float duration, float magnitude) {
    const Ref<SceneObject> camera = _camera->Object();
    _originalPosition = camera->Position();
    _originalRotation = camera->Angle();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Fades out in a straight line: halfway through, a magnitude of 0.4 is down to 0.2. A
        // duration of 0 never enters the loop, so nothing is divided by it.
        const float strength = (1.0f - elapsed / duration) * magnitude;
        const float swing = strength * _rotationMagnitude;
        if (_enablePositionShake) camera->SetPosition(_originalPosition + RandomJitter() * strength);
        if (_enableRotationShake) camera->SetAngle(_originalRotation + Random::Range(-swing, swing));
        elapsed += Time::Delta();
        co_await engine::NextFrame();
    }
    camera->SetPose(_originalPosition, _originalRotation);
}

void CameraRouter::Init() {
    _cameraControls = engine::Find<CameraControls>();
    // Init applies no settings itself; they reach the camera each time Updated is raised.
    GlobalConfigController::Instance()->Updated.Add(this, &CameraRouter::ApplyConfig);
}

void CameraRouter::ApplyConfig() {
    if (!_cameraControls) return;
    const GlobalConfigData& config = LiveConfig();
    _cameraControls->UpdateZoom(config.MinCameraSize, config.MaxCameraSize);
    _cameraControls->UpdateZoomExpo(config.CameraScaleSensitivity);
    _cameraControls->UpdateDragSpeed(config.CameraMovementSensitivity);
}
