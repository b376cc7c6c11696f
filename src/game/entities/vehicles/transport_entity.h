#pragma once

#include "game/entities/core/physical_entity_2d.h"
#include "game/entities/vehicles/transport_type.h"

namespace engine {
class AudioSource;
}

namespace Game::Core {

// The hull of a vehicle. Its activate button puts the player in the driver's seat, and until the panel closes it takes
// the panel's direction and rams what it hits. Subclasses turn the direction into motion.
class TransportEntity : public PhysicalEntity2D {
public:
    UI::TransportType transportType = UI::TransportType::Car;
    bool IsBeingDriven = false;
    Ref<SceneObject> centerOfMass;

    // Ramming deals the base damage plus the speed times the coefficient.
    float baseImpactDamage = 10.0f;
    float speedDamageCoef = 1.0f;
    float minImpactSpeed = 5.0f;
    float perColliderCooldown = 0.2f;

    Ref<engine::AudioSource> engineAudioSource;
    float idleVolume = 0.5f;
    float idlePitch = 0.8f;
    float movingVolume = 1.0f;
    float movingPitch = 1.2f;
    float audioTransitionSpeed = 5.0f;

    // The panel's activate button was pressed.
    Event<> onTransportAction;

    void ActivateTransport();
    void HandleTransportUIClosed();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnContactBegin(const engine::Contact& contact) override;

protected:
    void OnUpdate() override;
    virtual void HandleActivateButtonPressed() { onTransportAction.Raise(); }
    virtual void UpdateEngineAudio(Vec2 dir);
    virtual void ApplyInput(Vec2 /*direction*/) {}

    void BlendEngineAudio(float volume, float pitch, float rate);

private:
    // At the idle volume and pitch.
    void StartEngineAudio();
    void OnPanelActivatePressed();
    void Ram(const engine::Contact& contact);

    ColliderCooldowns _lastHit;
};

}  // namespace Game::Core
