#include "game/entities/vehicles/transport_camera_tracker.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace Game::Core {

void TransportCameraTracker::OnCreateInstance() {
    _camera = Get<engine::Camera>();
    if (!_camera) _camera = engine::Camera::Main();
}

void TransportCameraTracker::OnLateFrame() {
    if (!Target || !_camera) return;
    // Physics steps and frames do not line up: following the stepped pose would make the vehicle shudder.
    const auto body = Target->Get<engine::RigidBody>();
    const Vec2 goal = (body ? body->DrawnPosition() : Target->Position()) + offset;
    _camera->Object().SetPosition(engine::Lerp(_camera->Position(), goal, smoothSpeed * Time::Delta()));
}

}  // namespace Game::Core
