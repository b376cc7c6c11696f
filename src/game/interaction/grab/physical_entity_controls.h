#pragma once

#include <span>

#include "game/prelude.h"

namespace engine {
class Camera;
class RigidBody;
class TargetJoint;
enum class Interpolation;
struct Touch;
}  // namespace engine

namespace Game::Core {
class PhysicalEntity2D;
}

class CrosshairView;
class IGrabbed;

// Turns touches in the room into holding things. A finger picks an entity, hands it to the current tool and pins it
// with a joint; a second finger turns it, or takes it over when the first one lifts.
class PhysicalEntityControls : public Component {
public:
    float jointMaxForce = 10000.0f;
    float jointDamping = 0.9f;
    float jointFrequency = 12.0f;
    float forceRampTime = 0.08f;
    // How fast the joint's target follows the finger, and the body the turning finger; both per second.
    float targetLerp = 25.0f;
    float rotateLerp = 20.0f;
    float rotationOffsetDeg = 0.0f;
    float startRotateThresholdDeg = 0.5f;
    // How near the held body a finger has to be to turn it, and to take it over.
    float rotationProximityRadius = 1.5f;
    float holdProximityRadius = 1.0f;
    float mouseWheelRotateSpeed = 180.0f;
    engine::LayerMask pickMask = engine::LayerMask::All();
    // The target stops `raycastOffset` short of these.
    engine::LayerMask obstacleMask = engine::LayerMask::Of(engine::Layers::kDefault);
    float raycastOffset = 0.1f;

    // The rest is for reading.
    bool HasGrab = false;
    bool IsRotating = false;
    Vec2 GrabPointWorld{};
    // What was picked last; empty after a release. An entity without a body is picked, but not held.
    Ref<Game::Core::PhysicalEntity2D> entity;

    // No finger is in the room.
    bool IsReleased() const { return _isReleased; }
    // The current tool.
    static Ref<IGrabbed> Grabbed();

    // One frame of following the finger.
    void Drag();
    // Moves the hold to another body, with the given entity's constraints. `entity` stays as it is.
    void UpdateGrab(Ref<Game::Core::PhysicalEntity2D> physicalEntity2D, Ref<engine::RigidBody> rb);
    // For a scene that reads the mouse itself, instead of the touches made from it.
    void HandleMouse();

private:
    using Touches = std::span<const engine::Touch>;
    static constexpr int kNoFinger = -1;

    void OnFrame() override;
    void UpdateCrosshair();
    Vec2 WorldPoint(const engine::Touch& touch) const;

    // Fingers.
    void HandleOneTouch(const engine::Touch& touch);
    void HandleManyTouches(Touches touches);
    const engine::Touch* NearestFreeTouch(Touches touches, float radius) const;
    float DistanceToBody(const engine::Touch& touch) const;
    void PassOnOrRelease(Touches touches);
    const engine::Touch* FindTurningTouch(Touches touches);
    bool FollowTurningFinger(const engine::Touch& touch);
    void Turn(float sweptDegrees);
    void EndGesture();

    // The hold.
    void Pick(Vec2 point, int fingerId);
    void AttachJoint(const Game::Core::PhysicalEntity2D& owner, engine::RigidBody& body, Vec2 point, int fingerId);
    void HoldAt(const Game::Core::PhysicalEntity2D& owner, Vec2 point, int fingerId);
    void FollowMirroring();
    Vec2 LimitByObstacles(Vec2 wanted);
    void RampForce(float seconds);
    void ReleaseBody();
    void Release();
    void ClearHold();

    Ref<engine::Camera> _cam;
    // The tool that took the entity also lets go of it, even when the player has changed tools meanwhile.
    Ref<IGrabbed> _holdingTool;
    Ref<engine::RigidBody> _grabbedBody;
    Ref<engine::TargetJoint> _joint;
    engine::Interpolation _savedInterpolation{};
    Vec2 _localAnchor{};
    Vec2 _grabbedScaleSign{1.0f, 1.0f};
    Vec2 _desiredTargetWorld{};
    float _forceRampTimer = 0.0f;

    int _primaryFingerId = kNoFinger;
    int _secondaryFingerId = kNoFinger;
    bool _isReleased = true;
    // Where UpdateGrab takes hold, and with which finger.
    Vec2 _worldPos{};
    int _setPrimaryFingerId = 0;

    bool _secondFingerActive = false;
    bool _rotationStartedThisGesture = false;
    float _gestureInitialAngleDeg = 0.0f;
    float _gestureInitialRotationDeg = 0.0f;

    Ref<Game::Core::PhysicalEntity2D> _crosshairEntity;
    Ref<CrosshairView> _crosshairView;
    bool _isCrosshairShown = false;
};
