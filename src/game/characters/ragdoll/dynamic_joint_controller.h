#pragma once

#include "engine/physics/joint.h"
#include "game/prelude.h"

// Welds another body to the one on its object, and keeps that body at a set angle.
class DynamicJointController : public Component {
public:
    Ref<SceneObject> attachedObject;
    float rotationAngle = 0.0f;
    float breakForce = engine::kUnbreakable;
    float breakTorque = engine::kUnbreakable;

    void OnCreate() override;

private:
    void OnPhysicsStep() override;

    void TurnAttachedBody();

    Ref<engine::RigidBody> _attachedRigidbody;
    float _lastRotationAngle = std::numeric_limits<float>::lowest();
};

// A marker without behaviour.
class JointRotationController : public Component {};
