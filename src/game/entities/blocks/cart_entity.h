#pragma once

#include "game/entities/blocks/facing_block.h"

// A block that drives itself the way it faces while it is switched on.
class CartEntity : public FacingBlock {
public:
    float _initialAcceleration = 25.0f;
    // The speed at which the curve is read at 1.
    float _velocityForCurve = 5.0f;
    engine::Curve _accelerationCurve = engine::Curve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);

    // Switches it on, or stops it dead.
    void Activate();
    Vec2 GetMoveDirection() const { return Facing(); }

private:
    void OnPhysicsStep() override;

    bool _isActive = false;
};

// Turns a cart's wheel while the cart moves, and lets it run down over a second when it stops.
class CircleCart : public Component {
public:
    // Degrees a second.
    float _rotationSpeed = 90.0f;
    // Set, the wheel's angle grows.
    bool _clockwise = true;

    void OnCreate() override { _parent = GetInParent<engine::RigidBody>(); }

private:
    void OnFrame() override;

    Ref<engine::RigidBody> _parent;
    float _time = 0.0f;
    float _currentRotationSpeed = 0.0f;
};
