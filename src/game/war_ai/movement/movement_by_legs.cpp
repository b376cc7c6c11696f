/*
 * Walks a ragdoll by swinging its legs and pushing its torso. Each Update turns the legs toward
 * their target angles, swaps the angles once both have arrived, and lets Approach decide on a push
 * from the offset between torso and target. Push turns that into forces and remembers whether the
 * ground was touched, which the hop depends on. The range walk replaces just the Approach step.
 * Until StartMovement is called, Update returns at once.
 */
#include "game/war_ai/movement/movement_by_legs.h"

#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/shell/config/global_config_controller.h"
#include "game/war_ai/character_parts.h"

namespace {

constexpr float kLift = 6.5f;
constexpr float kForceScale = 10.0f;
constexpr float kHopSpeed = 5.0f;

}  // namespace

MovementByLegs::MovementByLegs(Ref<HumonoidController> humonoidController, Ref<SceneObject> target,
                               std::string_view leftLegName, std::string_view rightLegName, float leftTargetAngle,
                               float rightTargetAngle, float angleThreshold, float legRotationSpeed)
    : _humonoidController(humonoidController),
      _target(target),
      _legs{Leg{std::string(leftLegName), leftTargetAngle}, Leg{std::string(rightLegName), rightTargetAngle}},
      _angleThreshold(angleThreshold),
      _legRotationSpeed(legRotationSpeed) {}

float MovementByLegs::MovementSpeed() { return LiveConfig().Speed; }

void MovementByLegs::StartMovement() {
    for (Leg& leg : _legs) leg.isAtTarget = false;
    _isMovementActive = true;
    _wasGrounded = false;
}

void MovementByLegs::StopMovement() {
    _isMovementActive = false;
    _wasGrounded = false;
}

void MovementByLegs::Update() {
    if (!_isMovementActive || !_humonoidController) return;
    SwingLegs();
    const Ref<engine::RigidBody> torso = TorsoBody(_humonoidController);
    if (torso && _target) Approach(*torso, _target->Position() - torso->Position());
}

void MovementByLegs::SetTargetAngles(float left, float right) {
    // The angles come by value, so SwapLegTargets can pass the stored pair crosswise: 30 and -30
    // become -30 and 30.
    _legs[0].targetAngle = left;
    _legs[1].targetAngle = right;
    for (Leg& leg : _legs) leg.isAtTarget = false;
}

void MovementByLegs::SwingLegs() {
    for (Leg& leg : _legs) {
        if (!leg.balance) leg.balance = BalanceOfLimb(_humonoidController, leg.name);
        // A missing leg counts as arrived; otherwise the other leg would reach its angle and wait
        // there for good.
        leg.isAtTarget = !IsAttached(leg.balance) ||
                         std::abs(engine::DeltaAngle(leg.balance->rb->Angle(), leg.targetAngle)) <= _angleThreshold;
    }
    if (std::ranges::all_of(_legs, &Leg::isAtTarget)) SwapLegTargets();

    const float share = _legRotationSpeed * Time::Delta();
    for (const Leg& leg : _legs) {
        if (!IsAttached(leg.balance)) continue;
        leg.balance->SetEnabled(true);
        leg.balance->DriveToWorldAngle(engine::LerpAngle(leg.balance->rb->Angle(), leg.targetAngle, share));
    }
}

void MovementByLegs::Approach(engine::RigidBody& torso, Vec2 toTarget) {
    const bool isTooClose = std::abs(toTarget.x) < MinTargetDistance;
    // A target 0.3 to the right gives dx -0.3, a push to the left without lift.
    Push(torso, isTooClose ? -toTarget.x : toTarget.x, !isTooClose);
}

void MovementByLegs::Push(engine::RigidBody& torso, float dx, bool mayLift) {
    const bool isGrounded = _humonoidController->AnyLimbTouchingGround();
    const bool hasBothLegs = std::ranges::all_of(_legs, IsAttached, &Leg::balance);
    // One hop per landing: the impulse needs ground now and none at the last push. A start clears
    // _wasGrounded, so a walk that begins on the ground with a leg gone hops at its first push.
    if (!hasBothLegs && isGrounded && !_wasGrounded) {
        torso.AddForce(engine::kUp * kHopSpeed * torso.Mass(), engine::ForceMode::Impulse);
    }
    _wasGrounded = isGrounded;

    const float forward = ChooseDirection(dx, torso.Velocity().x) * MovementSpeed();
    const float lift = mayLift && isGrounded && hasBothLegs ? kLift : 0.0f;
    // Scaling by mass gives heavy and light torsos the same acceleration.
    torso.AddForce(Vec2(forward, lift) * torso.Mass() * kForceScale);
}

float MovementByLegs::ChooseDirection(float dx, float velocity) {
    // Close to dx 0 the sign says little, so the present velocity decides, and if that is small
    // too, the last clear direction. With dx 0.004 and velocity 0.02 the last direction is used.
    if (std::abs(dx) >= MoveDirectionEpsilon) return _lastMoveDirection = engine::Sign(dx);
    return std::abs(velocity) >= VelocityDirectionEpsilon ? engine::Sign(velocity) : _lastMoveDirection;
}

void RangeMovementByLegs::Approach(engine::RigidBody& torso, Vec2 toTarget) {
    const GlobalConfigData& config = LiveConfig();
    // Height counts too: a target 3 to the side and 4 up is 5 away.
    const float distance = engine::Length(toTarget);
    if (distance < std::max(config.MinRangeDistance, MinTargetDistance)) {
        Push(torso, toTarget.x, std::abs(toTarget.x) >= MinTargetDistance);
    } else if (distance > config.MaxRangeDistance) {
        Push(torso, toTarget.x, true);
    }
}
