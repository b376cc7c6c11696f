/*
 * Runs a vehicle from the moment a player takes it over until the panel closes. ActivateTransport
 * shows the panel, subscribes to its buttons, hands the camera to the tracker and starts the
 * engine sound; OnUpdate then passes the panel's direction to ApplyInput on each update.
 * HandleTransportUIClosed undoes all of this and also serves a vehicle destroyed in mid-drive.
 * Contacts deal ramming damage only while IsBeingDriven is set.
 */
#include "game/entities/vehicles/transport_entity.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "game/entities/blocks/damage_block_handler.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/entities/vehicles/transport_camera_tracker.h"
#include "game/entities/vehicles/transport_ui.h"

namespace Game::Core {
namespace {

constexpr float kIdleInputSquared = 0.01f;

}  // namespace

void TransportEntity::OnCreate() {
    PhysicalEntity2D::OnCreate();
    if (_entityParameters) _entityParameters->applyActivate.Add(this, &TransportEntity::ActivateTransport);
    // The marker's world position is turned into the vehicle's own space, so the centre of mass
    // stays right wherever the vehicle stands and however it is turned.
    if (centerOfMass && Body) Body->SetCenterOfMass(Object().InverseTransformPoint(centerOfMass->Position()));
    if (engineAudioSource) {
        engineAudioSource->Volume = 0.0f;
        engineAudioSource->Stop();
    }
}

// Switching the vehicle off stopped its engine sound; a driver still in the seat hears it start again.
void TransportEntity::OnEnable() {
    if (IsBeingDriven && engineAudioSource && !engineAudioSource->IsPlaying()) StartEngineAudio();
}

void TransportEntity::OnDestroy() {
    // Otherwise the panel would keep its subscriptions to a vehicle that is gone.
    if (IsBeingDriven) HandleTransportUIClosed();
}

void TransportEntity::ActivateTransport() {
    const auto panel = UI::TransportUI::Instance();
    if (!panel) return;

    panel->Show(transportType);
    // Activating a vehicle that is already driven shows the panel again but must not subscribe
    // twice, or one press would act twice.
    if (!IsBeingDriven) {
        panel->OnActivatePressed.Add(this, &TransportEntity::OnPanelActivatePressed);
        panel->OnClosePressed.Add(this, &TransportEntity::HandleTransportUIClosed);
    }
    IsBeingDriven = true;
    if (const auto tracker = TransportCameraTracker::Instance()) tracker->StartTracking(Object());
    if (engineAudioSource) StartEngineAudio();
}

// A vehicle switched off, as a replay hides one that did not exist yet, is out of the room while its driver keeps the
// panel: the button passes it by until it is back.
void TransportEntity::OnPanelActivatePressed() {
    if (Object().IsActive()) HandleActivateButtonPressed();
}

void TransportEntity::StartEngineAudio() {
    engineAudioSource->Volume = idleVolume;
    engineAudioSource->Pitch = idlePitch;
    engineAudioSource->Play();
}

void TransportEntity::HandleTransportUIClosed() {
    if (const auto panel = UI::TransportUI::Instance()) {
        panel->OnActivatePressed.Remove(this);
        panel->OnClosePressed.Remove(this);
    }
    IsBeingDriven = false;
    // The last direction would stay in force, and a car left with a pedal down would drive on by itself.
    ApplyInput({});
    const auto tracker = TransportCameraTracker::Instance();
    // The camera may be following another vehicle by now, and that one must keep it.
    if (tracker && tracker->Target.Get() == &Object()) tracker->StopTracking();
    if (engineAudioSource) engineAudioSource->Stop();
}

void TransportEntity::OnUpdate() {
    const auto panel = IsBeingDriven ? UI::TransportUI::Instance() : nullptr;
    if (!panel) return;
    ApplyInput(panel->direction);
    if (engineAudioSource && engineAudioSource->IsPlaying()) UpdateEngineAudio(panel->direction);
}

void TransportEntity::UpdateEngineAudio(Vec2 dir) {
    // The limit is a squared length, so a direction shorter than 0.1 counts as idle: 0.05 squared
    // is 0.0025, while a full pedal gives 1.
    const bool isMoving = engine::LengthSquared(dir) > kIdleInputSquared;
    BlendEngineAudio(isMoving ? movingVolume : idleVolume, isMoving ? movingPitch : idlePitch, audioTransitionSpeed);
}

void TransportEntity::BlendEngineAudio(float volume, float pitch, float rate) {
    if (!engineAudioSource) return;
    engineAudioSource->Volume = engine::Lerp(engineAudioSource->Volume, volume, Time::Delta() * rate);
    engineAudioSource->Pitch = engine::Lerp(engineAudioSource->Pitch, pitch, Time::Delta() * rate);
}

void TransportEntity::OnContactBegin(const engine::Contact& contact) {
    PhysicalEntity2D::OnContactBegin(contact);
    if (IsBeingDriven && contact.OtherCollider) Ram(contact);
}

void TransportEntity::Ram(const engine::Contact& contact) {
    const auto other = contact.OtherCollider;
    // The cooldown belongs to one collider, so a repeated touch waits while another obstacle can
    // still be hit. The vehicle's own parts are never rammed.
    if (_lastHit.IsRunning(other) || other->GetInParent<TransportEntity>().Get() == this) return;
    const auto target = other->GetInParent<PhysicalEntity2D>();
    if (!target || !target->Health || !target->Health->IsAlive()) return;

    const float speed = engine::Length(contact.RelativeVelocity);
    // With a base of 10 and a coefficient of 1, a hit at speed 8 deals 18. A negative setting
    // counts as 0, and below minImpactSpeed even the base damage is not dealt.
    const float damage = std::max(baseImpactDamage, 0.0f) + speed * std::max(speedDamageCoef, 0.0f);
    if (speed < minImpactSpeed || damage <= 0.0f) return;

    // Started only for a hit that counts, so a gentle touch does not shield the target from a hard
    // one right after it.
    _lastHit.Start(other, perColliderCooldown);
    const Vec2 point = contact.PointCount > 0 ? contact.Points[0].Position : Position();
    const Vec2 direction = Body ? Body->Velocity() : -contact.RelativeVelocity;
    DamageBlockHandler::ApplyDamage(target, {damage, point, direction, DamageCause::kTransportImpact, Object()});
}

}  // namespace Game::Core
