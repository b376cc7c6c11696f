#pragma once

#include "game/prelude.h"

namespace engine {
class HingeJoint;
class RigidBody;
}  // namespace engine

// Turns one limb toward its resting angle in each physics step. Disabling it lets the limb hang.
class RagdollBalance : public Component {
public:
    enum class AngleSpace { Global, RelativeToConnected };

    float restingAngle = 0.0f;
    bool setRestingAngleOnStart = true;
    AngleSpace angleSpace = AngleSpace::Global;
    float force = 40.0f;
    // Where the grip of a held weapon lies.
    Ref<SceneObject> weaponPoint;
    Ref<engine::RigidBody> rb;
    Ref<engine::HingeJoint> hinge;

    // While true, no drive moves its limb.
    static bool BlockRagdollBalance();
    static void SetBlockRagdollBalance(bool isBlocked);

    // Whether the limb still belongs to its character.
    bool LinkOk();
    void DriveToWorldAngle(float worldAngle);
    void SetRestingWorldAngle(float worldDeg);
};
