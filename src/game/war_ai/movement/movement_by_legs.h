#pragma once

#include <array>
#include <string>
#include <utility>

#include "game/prelude.h"
#include "game/war_ai/movement/movement.h"

class HumonoidController;
class RagdollBalance;

namespace engine {
class RigidBody;
}

// A walk: the legs swing between two angles, while a force pushes the torso toward the target and lifts it. It backs
// off from a target that it stands almost on, and hops when a leg is missing.
class MovementByLegs : public IMovement {
public:
    static constexpr float MoveDirectionEpsilon = 0.01f;
    static constexpr float VelocityDirectionEpsilon = 0.05f;
    static constexpr float MinTargetDistance = 0.5f;

    MovementByLegs(Ref<HumonoidController> humonoidController, Ref<SceneObject> target, std::string_view leftLegName,
                   std::string_view rightLegName, float leftTargetAngle, float rightTargetAngle, float angleThreshold,
                   float legRotationSpeed);

    static float MovementSpeed();

    void Update() override;
    void StartMovement() override;
    void StopMovement() override;

    bool IsMoving() const { return _isMovementActive; }
    // Left, then right.
    std::pair<bool, bool> GetTargetReachedStatus() const { return {_legs[0].isAtTarget, _legs[1].isAtTarget}; }
    void SetTarget(Ref<SceneObject> target) { _target = target; }
    void SetTargetAngles(float left, float right);
    void SwapLegTargets() { SetTargetAngles(_legs[1].targetAngle, _legs[0].targetAngle); }
    void SetRotationSpeed(float speed) { _legRotationSpeed = std::max(0.0f, speed); }

protected:
    // One frame's push along `dx`.
    void Push(engine::RigidBody& torso, float dx, bool mayLift);

private:
    struct Leg {
        std::string name;
        float targetAngle;
        Ref<RagdollBalance> balance{};
        bool isAtTarget = false;
    };

    virtual void Approach(engine::RigidBody& torso, Vec2 toTarget);
    void SwingLegs();
    float ChooseDirection(float dx, float velocity);

    Ref<HumonoidController> _humonoidController;
    Ref<SceneObject> _target;
    std::array<Leg, 2> _legs;
    float _angleThreshold;
    float _legRotationSpeed;
    float _lastMoveDirection = 1.0f;
    bool _isMovementActive = false;
    bool _wasGrounded = false;
};

// A gunner's walk: it marks time while the target is between the least and the greatest range.
class RangeMovementByLegs : public MovementByLegs {
public:
    using MovementByLegs::MovementByLegs;

    // The speed comes from the configuration alone.
    void SetMovementSpeed(float /*speed*/) {}

private:
    void Approach(engine::RigidBody& torso, Vec2 toTarget) override;
};
