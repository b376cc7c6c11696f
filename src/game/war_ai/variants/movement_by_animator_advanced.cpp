/*
 * Adds two things to the recorded walk: target angles blended between keys, and more force for a
 * limb that is still off its angle. The constructor notes each limb's own force, Turn scales from
 * these notes, and StopMovement writes them back. Turn sets the blended angle before the plain
 * turn and reads isAtTarget after it, so the order matters.
 */
#include "game/war_ai/variants/movement_by_animator_advanced.h"

#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"

MovementByAnimatorAdvanced::MovementByAnimatorAdvanced(Ref<HumonoidController> humonoidController,
                                                       Ref<SceneObject> target, std::string animationFileName)
    : MovementByAnimator(humonoidController, target, std::move(animationFileName)) {
    if (!humonoidController) return;
    for (const RagdollController::LimbEntry& limb : humonoidController->limbs) {
        if (limb.balance) _originalForces.emplace_back(limb.balance, limb.balance->force);
    }
}

void MovementByAnimatorAdvanced::StopMovement() {
    MovementByAnimator::StopMovement();
    for (const auto& [balance, force] : _originalForces) {
        if (balance) balance->force = force;
    }
}

void MovementByAnimatorAdvanced::Turn(Limb& limb) {
    if (useInterpolation && !limb.keys.empty()) limb.targetAngle = BlendedAngle(limb);
    MovementByAnimator::Turn(limb);
    for (const auto& [balance, force] : _originalForces) {
        // Scaled from the noted force, not the current one: 10 with a multiplier of 2 stays at 20
        // instead of doubling each time.
        if (balance && balance == limb.balance) balance->force = limb.isAtTarget ? force : force * farForceMultiplier;
    }
}

float MovementByAnimatorAdvanced::BlendedAngle(const Limb& limb) const {
    // Needs at least one key, and the keys in order of frame.
    const auto next =
        std::ranges::upper_bound(limb.keys, CurrentFrame(), {}, &AnimationAnalysisData::RotationData::frame);
    if (next == limb.keys.begin()) return next->rotation.z;
    const auto last = std::prev(next);
    if (next == limb.keys.end()) return last->rotation.z;
    // The current frame is before the next key, so the divisor is above zero. Keys at 10 and 20
    // give frame 15 a share of 0.5.
    const float share =
        static_cast<float>(CurrentFrame() - last->frame) / static_cast<float>(next->frame - last->frame);
    return engine::LerpAngle(last->rotation.z, next->rotation.z, interpolationCurve.Evaluate(share));
}
