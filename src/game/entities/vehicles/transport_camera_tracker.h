#pragma once

#include "game/shell/scene_singleton.h"

namespace engine {
class Camera;
}

namespace Game::Core {

// Eases the camera after the vehicle that is being driven.
class TransportCameraTracker : public SceneSingleton<TransportCameraTracker> {
public:
    // Empty in a scene without a tracker.
    static Ref<TransportCameraTracker> Instance() { return RecordedInstance(); }

    Ref<SceneObject> Target;
    float smoothSpeed = 10.0f;
    Vec2 offset{};

    void StartTracking(Ref<SceneObject> targetTransform) { Target = targetTransform; }
    void StopTracking() { Target = nullptr; }

protected:
    void OnCreateInstance() override;

private:
    void OnLateFrame() override;

    Ref<engine::Camera> _camera;
};

}  // namespace Game::Core
