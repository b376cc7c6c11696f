#pragma once

#include "game/prelude.h"

namespace Game::Core {

// A rotor. While it spins it hurts and flings whatever it touches, except its own vehicle; it stops when it breaks off.
class BladeAnimation : public Component {
public:
    bool playOnAwake = true;
    // Degrees a second, and the sign of the spin.
    float rotationSpeed = 720.0f;
    float direction = 1.0f;
    // What is seen to spin; the rotor's own object when left empty. A child here leaves the collider at its full width.
    Ref<SceneObject> blades;
    // Cleared for a rotor that faces the viewer.
    bool isSeenEdgeOn = true;

    // A hit deals the base damage plus the speed times the multiplier.
    float baseDamage = 10.0f;
    float speedDamageMultiplier = 0.05f;
    // Hits a second, over all targets together.
    float damageTickRate = 10.0f;
    Vec2 knockbackVelocityX{-15.0f, 15.0f};
    Vec2 knockbackVelocityY{5.0f, 20.0f};

    void Play() { _isPlaying = true; }
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    void ApplyDamageToTarget(SceneObject& target, Vec2 point, Vec2 normal);

    void OnStart() override;
    void OnContactBegin(const engine::Contact& contact) override { Strike(contact); }
    void OnContactStay(const engine::Contact& contact) override { Strike(contact); }
    void OnTriggerBegin(Ref<engine::Collider> other) override { Strike(other); }
    void OnTriggerStay(Ref<engine::Collider> other) override { Strike(other); }

private:
    void OnFrame() override;

    void ShowSpin(float degrees);
    void Strike(const engine::Contact& contact);
    void Strike(Ref<engine::Collider> other);

    Ref<SceneObject> _mainVehicle;
    float _spin = 0.0f;
    float _nextDamageTime = 0.0f;
    bool _isPlaying = false;
};

}  // namespace Game::Core
