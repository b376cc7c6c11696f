#pragma once

#include "game/prelude.h"

namespace engine {
class HingeJoint;
class RigidBody;
}  // namespace engine

// Turns one limb toward its resting angle in each physics step. Disabling it lets the limb hang.
class RagdollBalance : public Component {
public:
    // A limb hangs from another by its hinge; the body is what they hang from.
    enum class Role { Limb, Body };
    enum class AngleSpace { Global, RelativeToConnected };

    Role role = Role::Limb;
    // The top of the hierarchy when left empty.
    Ref<SceneObject> ragdollRoot;
    float restingAngle = 0.0f;
    bool setRestingAngleOnStart = true;
    AngleSpace angleSpace = AngleSpace::Global;
    // The share of the gap to the resting angle that is closed per second.
    float force = 40.0f;
    // Where the grip of a held weapon lies.
    Ref<SceneObject> weaponPoint;
    Ref<engine::RigidBody> rb;
    Ref<engine::HingeJoint> hinge;
    Ref<engine::RigidBody> connected;

    // While true, no drive moves its limb.
    static bool BlockRagdollBalance();
    static void SetBlockRagdollBalance(bool isBlocked);

    // Whether the limb still belongs to its character; for the body, whether any limb still hangs from it.
    bool LinkOk();
    // Turns the limb there in the next step, in place of that step's pull toward the resting angle.
    void DriveToWorldAngle(float worldAngle);
    void SetRestingWorldAngle(float worldDeg);
    void SetRestingAngle(float angleDeg) { restingAngle = angleDeg; }
    // The resting angle as a world angle.
    float ResolveTargetWorldAngle() const;

    // These do nothing.
    void SetInstantWorldAngle() {}
    void SetInstantWorldAngle(float /*worldAngle*/) {}
    void SetRandomInstantAngle() {}
    void SetRestingRelativeAngle(float /*jointLikeDeg*/) {}

    void OnCreate() override { OnValidate(); }
    void OnValidate() override;
    void OnEnable() override { RefreshReferences(); }
    void OnStart() override;

private:
    void OnPhysicsStep() override;

    void RefreshReferences();
    bool HasHangingLimb();
    bool IsRelative() const;
    float ReferenceAngle() const;

    // The last hinge found to hang from the body, which spares a search in every step.
    Ref<engine::HingeJoint> _hangingHinge;
    bool _skipLerpThisFixed = false;
};
