#pragma once

#include <utility>

#include "game/characters/animation/analysis/animation_analysis_parser.h"
#include "game/war_ai/movement/movement.h"

class HumonoidController;
class RagdollBalance;

// Plays an animation record with a character's limbs while it pushes the character toward a target. One whose first
// record could not be loaded ignores its calls.
class MovementByAnimator : public IMovement {
public:
    std::string animationAnalysisFileName;
    // Clip seconds per second.
    float animationSpeed = 1.0f;
    bool loopAnimation = true;
    // Runs the clock backwards, from the end of the clip.
    bool reverseAnimation = false;
    float movementSpeed = 1.0f;
    // The share of the angle still to go that a limb turns per second.
    float rotationSpeed = 45.0f;
    // How near its angle a limb counts as having reached it.
    float angleThreshold = 5.0f;

    MovementByAnimator(Ref<HumonoidController> humonoidController, Ref<SceneObject> target,
                       std::string animationFileName);

    void Update() override;
    void StartMovement() override;
    void StopMovement() override;

    void SetAnimationSpeed(float speed);
    void SetMovementSpeed(float speed) { movementSpeed = std::max(0.0f, speed); }
    void SetRotationSpeed(float speed) { rotationSpeed = std::max(0.0f, speed); }
    void SetTarget(Ref<SceneObject> target) { _target = target; }
    void SetLoopAnimation(bool loop) { loopAnimation = loop; }
    void SetReverseAnimation(bool reverse) { reverseAnimation = reverse; }
    // Limbs that the new record does not move keep their keys.
    void SetAnimationFile(std::string fileName);

    bool IsMoving() const { return _isMovementActive; }
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    int CurrentFrame() const { return _currentFrame; }
    float AnimationProgress() const;
    // Each limb's name, and whether it has reached its angle.
    std::vector<std::pair<std::string_view, bool>> GetLimbsTargetStatus() const;

protected:
    struct Limb {
        std::string_view name;
        Ref<RagdollBalance> balance;
        AnimationAnalysisParser::Keys keys{};
        float targetAngle = 0.0f;
        bool isAtTarget = false;
    };

    virtual void Turn(Limb& limb);

private:
    void TakeKeys();
    void AdvanceClock();
    void SetTime(float time);
    void Walk() const;

    Ref<HumonoidController> _humonoidController;
    Ref<SceneObject> _target;
    Ref<AnimationAnalysisData> _animationData;
    std::vector<Limb> _limbs;
    float _currentAnimationTime = 0.0f;
    int _currentFrame = 0;
    bool _isInitialized = false;
    bool _isMovementActive = false;
    bool _isAnimationPlaying = false;
};
