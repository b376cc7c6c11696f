/*
 * Pushes a switched-on cart along its facing in the physics step, and spins a wheel in the frame
 * step from the velocity of the body above it. The two classes share no state: the wheel reacts to
 * motion, whatever caused it.
 */
#include "game/entities/blocks/cart_entity.h"

namespace {

constexpr float kSmallestAcceleration = 0.0001f;
constexpr float kStandingSpeed = 0.1f;
constexpr float kRunDownSeconds = 1.0f;

}  // namespace

void CartEntity::Activate() {
    // Flips even without a body; the physics step looks for one later.
    _isActive = !_isActive;
    if (!Body) return;
    if (_isActive) {
        Body->WakeUp();
    } else {
        Body->SetVelocity({});
        Body->SetAngularVelocity(0.0f);
    }
}

void CartEntity::OnPhysicsStep() {
    if (!_isActive) return;
    if (!Body) Body = Get<engine::RigidBody>();
    if (!Body || !Body->IsDynamic()) return;

    const float progress = _velocityForCurve > 0.0f ? Body->Speed() / _velocityForCurve : 0.0f;
    // Clamped so that a curve below zero can't brake the cart. With the default values, standing
    // still gives a factor of 1 and an acceleration of 25, and at speed 5 the factor is 0 and the
    // push ends.
    const float factor = _accelerationCurve.IsEmpty() ? 1.0f : std::max(0.0f, _accelerationCurve.Evaluate(progress));
    const float acceleration = _initialAcceleration * factor;
    // Multiplying by the mass makes heavy and light carts accelerate alike.
    if (acceleration > kSmallestAcceleration) Body->AddForce(GetMoveDirection() * acceleration * Body->Mass());
}

void CircleCart::OnFrame() {
    // Welding takes the cart's body away, and dissolving gives it another.
    if (!_parent) _parent = GetInParent<engine::RigidBody>();
    if (!_parent) return;
    const Vec2 velocity = _parent->Velocity();
    Log::Error("RB ({:.2f}, {:.2f})", velocity.x, velocity.y);

    _time = std::abs(velocity.x) < kStandingSpeed ? _time + Time::Delta() : 0.0f;
    // Past this point the factor below would turn negative and spin the wheel backwards. Half a
    // second after a stop, 90 degrees a second have dropped to 45.
    if (_time >= kRunDownSeconds) return;
    _currentRotationSpeed = _rotationSpeed * (1.0f - _time / kRunDownSeconds);
    const float turn = _currentRotationSpeed * Time::Delta() * (_clockwise ? 1.0f : -1.0f);
    Object().SetLocalAngle(engine::WrapAngle360(Object().LocalAngle() + turn));
}
