/*
 * Drives one MovementByAnimator from a scene's controls. OnStart builds it from the character,
 * target and file name, OnFrame updates it, and the setters store a value in a field before
 * handing it on. ApplySettings pushes the target, speeds and flags together, so a field changed
 * directly reaches the mover only when some later operation calls it. Until OnStart has succeeded,
 * the setters return before they change a field or log anything.
 */
#include "game/characters/animation/movement_by_animator_example.h"

namespace {

constexpr float kPercent = 100.0f;

}  // namespace

void MovementByAnimatorExample::StartMovement() {
    if (!movementByAnimator) return;
    movementByAnimator->StartMovement();
    Log::Info("Movement started");
}

void MovementByAnimatorExample::StopMovement() {
    if (!movementByAnimator) return;
    movementByAnimator->StopMovement();
    Log::Info("Movement stopped");
}

void MovementByAnimatorExample::SetNewTarget(SceneObject& newTarget) {
    if (!movementByAnimator) return;
    target = newTarget;
    ApplySettings();
    Log::Info("Target changed to: {}", newTarget.Name);
}

// Goes straight to the mover, because ApplySettings does not carry the file name.
void MovementByAnimatorExample::SetAnimationFile(const std::string& fileName) {
    if (!movementByAnimator) return;
    animationFileName = fileName;
    movementByAnimator->SetAnimationFile(fileName);
    Log::Info("Animation file changed to: {}", fileName);
}

void MovementByAnimatorExample::SetAnimationSpeed(float speed) {
    if (!movementByAnimator) return;
    animationSpeed = speed;
    ApplySettings();
    Log::Info("Animation speed set to: {}", speed);
}

// The mover raises a negative speed to 0, while the field and the log keep the value as given.
void MovementByAnimatorExample::SetMovementSpeed(float speed) {
    if (!movementByAnimator) return;
    movementSpeed = speed;
    ApplySettings();
    Log::Info("Movement speed set to: {}", speed);
}

void MovementByAnimatorExample::ToggleLoopAnimation() {
    if (!movementByAnimator) return;
    loopAnimation = !loopAnimation;
    ApplySettings();
    Log::Info("Loop animation: {}", loopAnimation);
}

void MovementByAnimatorExample::ToggleReverseAnimation() {
    if (!movementByAnimator) return;
    reverseAnimation = !reverseAnimation;
    ApplySettings();
    Log::Info("Reverse animation: {}", reverseAnimation);
}

void MovementByAnimatorExample::OnStart() {
    if (!humonoidController) return Log::Error("HumonoidController is not assigned!");
    if (!target) return Log::Error("Target is not assigned!");
    // Has to come before ApplySettings, which dereferences the optional. An early return above
    // leaves it empty, and that is what keeps the other operations idle.
    movementByAnimator.emplace(humonoidController, target, animationFileName);
    ApplySettings();
    Log::Info("MovementByAnimatorExample initialized successfully");
}

void MovementByAnimatorExample::OnFrame() {
    if (!movementByAnimator) return;
    movementByAnimator->Update();
    if (showDebugInfo && IsMoving()) LogProgress();
}

// Callers must have checked that movementByAnimator holds a value.
void MovementByAnimatorExample::ApplySettings() {
    movementByAnimator->SetTarget(target);
    movementByAnimator->SetAnimationSpeed(animationSpeed);
    movementByAnimator->SetMovementSpeed(movementSpeed);
    movementByAnimator->SetLoopAnimation(loopAnimation);
    movementByAnimator->SetReverseAnimation(reverseAnimation);
}

void MovementByAnimatorExample::LogProgress() const {
    // Progress is a fraction, so 0.25 is logged as 25.0%.
    Log::Info("Animation Progress: {:.1f}% | Current Frame: {} | Is Playing: {}", AnimationProgress() * kPercent,
              CurrentFrame(), IsAnimationPlaying());
    // Runs in each frame of the movement, so a limb that stays at its angle is logged again every
    // time.
    for (const auto& [limb, isAtTarget] : movementByAnimator->GetLimbsTargetStatus()) {
        if (isAtTarget) Log::Info("Limb {} reached target", limb);
    }
}
