/*
 * Holds the settings of a demonstration and the mover that they apply to. The mover exists only
 * after a successful OnStart; before that the queries answer false or zero instead of failing.
 */
#pragma once

#include <optional>

#include "game/characters/animation/movement_by_animator.h"

// A demonstration: makes a MovementByAnimator for a character and ticks it. Its operations are for the scene's
// controls, and do nothing before it has started.
class MovementByAnimatorExample : public Component {
public:
    Ref<HumonoidController> humonoidController;
    Ref<SceneObject> target;
    // Read by OnStart; after that, a new name takes effect through SetAnimationFile.
    std::string animationFileName = AnimationAnalysisParser::kDefaultRecord;
    float animationSpeed = 1.0f;
    float movementSpeed = 1.0f;
    bool loopAnimation = true;
    bool reverseAnimation = false;
    // Logs the progress in each frame while the character is moving.
    bool showDebugInfo = true;

    void StartMovement();
    void StopMovement();
    void SetNewTarget(SceneObject& newTarget);
    void SetAnimationFile(const std::string& fileName);
    void SetAnimationSpeed(float speed);
    void SetMovementSpeed(float speed);
    void ToggleLoopAnimation();
    void ToggleReverseAnimation();

    bool IsMoving() const { return movementByAnimator && movementByAnimator->IsMoving(); }
    bool IsAnimationPlaying() const { return movementByAnimator && movementByAnimator->IsAnimationPlaying(); }
    float AnimationProgress() const { return movementByAnimator ? movementByAnimator->AnimationProgress() : 0.0f; }
    int CurrentFrame() const { return movementByAnimator ? movementByAnimator->CurrentFrame() : 0; }

    void OnStart() override;

private:
    void OnFrame() override;

    void ApplySettings();
    void LogProgress() const;

    // Empty until OnStart, since its constructor needs the character and the target, which must be
    // assigned first.
    std::optional<MovementByAnimator> movementByAnimator;
};
