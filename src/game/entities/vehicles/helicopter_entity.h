#pragma once

#include <vector>

#include "game/entities/vehicles/transport_entity.h"

namespace Game::Core {

class BladeAnimation;

// A vehicle flown with the joystick. Its engine runs while it is driven and has a rotor left, and cancels gravity, so
// that it hovers when the stick is let go.
class HelicopterEntity : public TransportEntity {
public:
    std::vector<Ref<BladeAnimation>> rotors;
    float liftForce = 1500.0f;
    float horizontalForce = 500.0f;
    // Degrees a second.
    float baseRotorSpeed = 720.0f;
    float maxRotorSpeed = 1440.0f;
    float hoverBrakeSpeed = 2.0f;
    float maxTiltAngle = 30.0f;
    float tiltSpeed = 2.0f;

    void TurnOnEngine();
    void TurnOffEngine();

    void OnCreate() override;

protected:
    void OnUpdate() override;
    void UpdateEngineAudio(Vec2 dir) override;
    void ApplyInput(Vec2 direction) override { _currentDir = _isEngineOn ? direction : Vec2(); }

private:
    void OnPhysicsStep() override;

    bool IsAttached(Ref<BladeAnimation> rotor) const;
    bool HasRotor() const;
    void UpdateRotorSpeed();
    void ApplyThrust();

    float _defaultGravity = 1.0f;
    bool _isEngineOn = false;
    Vec2 _currentDir{};
};

}  // namespace Game::Core
