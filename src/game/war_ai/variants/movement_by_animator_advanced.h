#pragma once

#include "engine/core/curve.h"
#include "game/characters/animation/movement_by_animator.h"

// A walk from an animation record, which the game does not use. Beyond the plain one it can blend between the keys, and
// it strengthens a limb while that is far from its angle.
class MovementByAnimatorAdvanced : public MovementByAnimator {
public:
    bool useInterpolation = true;
    // From the share of the time between two keys to the share of the turn.
    engine::Curve interpolationCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float farForceMultiplier = 2.0f;

    MovementByAnimatorAdvanced(Ref<HumonoidController> humonoidController, Ref<SceneObject> target,
                               std::string animationFileName = "MyAnimationAnalysis");

    // Gives the limbs their own strength back.
    void StopMovement() override;

private:
    void Turn(Limb& limb) override;
    float BlendedAngle(const Limb& limb) const;

    std::vector<std::pair<Ref<RagdollBalance>, float>> _originalForces;
};
