/*
 * Flies a helicopter from a stored stick direction. OnUpdate switches the engine as the driver and
 * the rotors come and go, and each physics step then turns the direction into rotor speed, thrust
 * and tilt. The engine takes over the body's gravity scale while it runs and gives the saved one
 * back when it stops.
 */
#include "game/entities/vehicles/helicopter_entity.h"

#include "game/entities/vehicles/blade_animation.h"

namespace Game::Core {
namespace {

constexpr float kStickDeadZone = 0.01f;
constexpr float kEngineFadeFactor = 2.0f;

}  // namespace

void HelicopterEntity::OnCreate() {
    TransportEntity::OnCreate();
    if (Body) _defaultGravity = Body->GravityScale();
}

void HelicopterEntity::OnUpdate() {
    TransportEntity::OnUpdate();
    const bool shouldRun = IsBeingDriven && HasRotor();
    if (shouldRun && !_isEngineOn) TurnOnEngine();
    if (!shouldRun && _isEngineOn) TurnOffEngine();
}

bool HelicopterEntity::IsAttached(Ref<BladeAnimation> rotor) const {
    // A rotor that broke off may still exist, so being within this object is what counts.
    return rotor && rotor->Object().IsWithin(Object());
}

bool HelicopterEntity::HasRotor() const {
    return std::ranges::any_of(rotors, [this](const auto& rotor) { return IsAttached(rotor); });
}

void HelicopterEntity::TurnOnEngine() {
    if (_isEngineOn || !HasRotor()) return;
    for (const auto& rotor : rotors) {
        if (IsAttached(rotor)) rotor->Play();
    }
    _isEngineOn = true;
    if (!Body) return;
    // Saved at each start, so a gravity scale changed while the engine was off is the one restored
    // later.
    _defaultGravity = Body->GravityScale();
    Body->SetGravityScale(0.0f);
}

void HelicopterEntity::TurnOffEngine() {
    _isEngineOn = false;
    _currentDir = {};
    // Detached rotors are stopped and reset too, unlike at the start, where only attached ones are
    // played.
    for (const auto& rotor : rotors) {
        if (!rotor) continue;
        rotor->Stop();
        rotor->rotationSpeed = baseRotorSpeed;
    }
    if (Body) Body->SetGravityScale(_defaultGravity);
}

void HelicopterEntity::OnPhysicsStep() {
    if (!_isEngineOn || !Body) return;
    UpdateRotorSpeed();
    ApplyThrust();
    // Full right aims at -30 degrees. A step of 0.02 seconds covers 4 percent of the remaining
    // angle, so the tilt eases in.
    Body->MoveRotation(engine::LerpAngle(Body->Angle(), maxTiltAngle * -_currentDir.x, Time::Delta() * tiltSpeed));
}

void HelicopterEntity::UpdateRotorSpeed() {
    // Half down gives 360, halfway from 720 to 0; half up gives 1080, halfway from 720 to 1440.
    const float speed = _currentDir.y < 0.0f ? engine::Lerp(baseRotorSpeed, 0.0f, -_currentDir.y)
                                             : engine::Lerp(baseRotorSpeed, maxRotorSpeed, engine::Length(_currentDir));
    for (const auto& rotor : rotors) {
        if (rotor) rotor->rotationSpeed = speed;
    }
}

// Down is not a force: it lets gravity back in. Along an axis that the stick leaves alone, the helicopter brakes.
void HelicopterEntity::ApplyThrust() {
    const Vec2 dir = _currentDir;
    // A step of 0.02 seconds keeps 0.96 of the speed. The clamp stops a long step from reversing
    // it.
    const float kept = 1.0f - engine::Clamp01(Time::Delta() * hoverBrakeSpeed);
    Vec2 velocity = Body->Velocity();

    // Half down restores half the saved gravity; level or up, it is zero.
    Body->SetGravityScale(engine::Clamp01(-dir.y) * _defaultGravity);
    if (dir.y > 0.0f) Body->AddForce(Object().Up() * dir.y * liftForce);
    if (dir.y == 0.0f) velocity.y *= kept;

    if (std::abs(dir.x) > kStickDeadZone) {
        Body->AddForce({dir.x * horizontalForce, 0.0f});
    } else {
        velocity.x *= kept;
    }
    Body->SetVelocity(velocity);
}

void HelicopterEntity::UpdateEngineAudio(Vec2 dir) {
    if (!_isEngineOn) {
        BlendEngineAudio(0.0f, 0.0f, audioTransitionSpeed * kEngineFadeFactor);
    } else if (dir.y < 0.0f) {
        // At a quarter down, volume and pitch fall to three quarters of their idle values.
        const float power = 1.0f - engine::Clamp01(-dir.y);
        BlendEngineAudio(idleVolume * power, idlePitch * power, audioTransitionSpeed);
    } else {
        TransportEntity::UpdateEngineAudio(dir);
    }
}

}  // namespace Game::Core
