/*
 * Plays a recorded animation on a ragdoll by driving its limbs toward recorded angles while
 * pushing the torso toward a target. Each Update advances the clock, turns the limbs to the
 * current frame's keys and then applies the walking force. Playback and movement are separate
 * states: when a clip ends without looping, the limbs hold their last angles and the walk goes on
 * until StopMovement.
 */
#include "game/characters/animation/movement_by_animator.h"

#include "game/characters/animation/limb_tracks.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"

namespace {

constexpr float kLeastAnimationSpeed = 0.1f;
constexpr float kArrivalDistance = 0.5f;
constexpr float kLiftSpeed = 6.5f;
constexpr float kPushPerSecond = 10.0f;

}  // namespace

MovementByAnimator::MovementByAnimator(Ref<HumonoidController> humonoidController, Ref<SceneObject> target,
                                       std::string animationFileName)
    : animationAnalysisFileName(std::move(animationFileName)),
      _humonoidController(humonoidController),
      _target(target),
      _animationData(AnimationAnalysisParser::LoadAnalysisData(animationAnalysisFileName)) {
    if (!_animationData) {
        Log::Error("Failed to load animation analysis data: {}", animationAnalysisFileName);
        return;
    }
    for (const std::string_view name : kAnimatedLimbs) {
        const RagdollController::LimbEntry* limb = humonoidController ? humonoidController->GetLimb(name) : nullptr;
        // Limbs without a balance are left out, and so do not appear in GetLimbsTargetStatus
        // either.
        if (limb && limb->balance) _limbs.push_back({name, limb->balance});
    }
    // Must come after the limbs are collected, since keys are handed only to limbs already in the
    // list.
    TakeKeys();
    _isInitialized = true;
    Log::Info("MovementByAnimator initialized with {} rotation changes", _animationData->rotationChanges.size());
}

void MovementByAnimator::Update() {
    if (!_isMovementActive || !_animationData) return;
    if (_isAnimationPlaying) AdvanceClock();
    for (Limb& limb : _limbs) Turn(limb);
    Walk();
}

void MovementByAnimator::StartMovement() {
    if (!_isInitialized || !_animationData) return;
    _isMovementActive = _isAnimationPlaying = true;
    SetTime(reverseAnimation ? _animationData->animationLength : 0.0f);
    // Clears arrivals from an earlier run, so the status does not report them before the first
    // Update.
    for (Limb& limb : _limbs) limb.isAtTarget = false;
    Log::Info("MovementByAnimator: Movement started");
}

void MovementByAnimator::StopMovement() {
    _isMovementActive = _isAnimationPlaying = false;
    Log::Info("MovementByAnimator: Movement stopped");
}

// Zero and negative speeds become 0.1, so direction is left to reverseAnimation alone.
void MovementByAnimator::SetAnimationSpeed(float speed) { animationSpeed = std::max(kLeastAnimationSpeed, speed); }

// The clock is not reset, so playback goes on from the current time. If the record is not found,
// Update does nothing and the progress reads 0.
void MovementByAnimator::SetAnimationFile(std::string fileName) {
    if (!_isInitialized) return;
    animationAnalysisFileName = std::move(fileName);
    _animationData = AnimationAnalysisParser::LoadAnalysisData(animationAnalysisFileName);
    TakeKeys();
}

float MovementByAnimator::AnimationProgress() const {
    return _animationData ? engine::InverseLerp(0.0f, _animationData->animationLength, _currentAnimationTime) : 0.0f;
}

std::vector<std::pair<std::string_view, bool>> MovementByAnimator::GetLimbsTargetStatus() const {
    std::vector<std::pair<std::string_view, bool>> status;
    status.reserve(_limbs.size());
    for (const Limb& limb : _limbs) status.emplace_back(limb.name, limb.isAtTarget);
    return status;
}

void MovementByAnimator::TakeKeys() {
    auto tracks = LimbTracks(_animationData);
    for (Limb& limb : _limbs) {
        if (tracks.contains(limb.name)) limb.keys = std::move(tracks[limb.name]);
    }
}

void MovementByAnimator::AdvanceClock() {
    const float length = _animationData->animationLength;
    const float step = Time::Delta() * animationSpeed;
    _currentAnimationTime += reverseAnimation ? -step : step;

    const bool hasEnded = reverseAnimation ? _currentAnimationTime < 0.0f : _currentAnimationTime >= length;
    if (!hasEnded) {
        SetTime(_currentAnimationTime);
    } else if (loopAnimation) {
        SetTime(reverseAnimation ? length : 0.0f);
    } else {
        _isAnimationPlaying = false;
    }
}

// Time and frame are set together so that they agree: 0.26 s at 24 frames per second is 6.24,
// hence frame 6.
void MovementByAnimator::SetTime(float time) {
    _currentAnimationTime = time;
    _currentFrame = engine::RoundToInt(time * _animationData->frameRate);
}

void MovementByAnimator::Turn(Limb& limb) {
    // Only a key on exactly this frame changes the target. With keys at frames 0 and 10, frames 1
    // to 9 keep aiming at the angle of frame 0.
    const auto key = std::ranges::find(limb.keys, _currentFrame, &AnimationAnalysisData::RotationData::frame);
    if (key != limb.keys.end()) limb.targetAngle = key->rotation.z;
    if (!limb.balance || !limb.balance->LinkOk()) return;

    // Arrival goes by the limb as it is drawn, the drive by its body.
    limb.isAtTarget = std::abs(engine::DeltaAngle(limb.balance->Object().Angle(), limb.targetAngle)) <= angleThreshold;
    limb.balance->SetEnabled(true);
    const float angle = limb.balance->rb->Angle();
    // Covers a fraction of the remaining angle, so the limb slows as it nears the target: at a
    // speed of 5 and a step of 0.02 s the fraction is 0.1, and from 0 toward 90 the drive aims at
    // 9.
    limb.balance->DriveToWorldAngle(engine::LerpAngle(angle, limb.targetAngle, rotationSpeed * Time::Delta()));
}

void MovementByAnimator::Walk() const {
    const RagdollController::LimbEntry* torso = _humonoidController ? _humonoidController->GetLimb("Body") : nullptr;
    if (!_target || !torso || !torso->rb) return;
    engine::RigidBody& body = *torso->rb;
    const Vec2 way = _target->Position() - body.Position();
    // Within this distance no force is applied at all, neither a push nor a brake.
    if (engine::Length(way) < kArrivalDistance) return;

    // Only horizontal speed is corrected, and a body that is too fast gets a negative value. For a
    // way of (3, 4), x is 0.6; at a movementSpeed of 5 and a velocity of 1 the gain is 2, which
    // for a mass of 2 makes a force of 40.
    const float speedToGain = engine::Normalized(way).x * movementSpeed - body.Velocity().x;
    // The upward push needs a limb on the ground, so it stops while the figure is in the air.
    const float lift = _humonoidController->AnyLimbTouchingGround() ? kLiftSpeed : 0.0f;
    body.AddForce(Vec2(speedToGain, lift) * body.Mass() * kPushPerSecond);
}
