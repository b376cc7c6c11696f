/*
 * Lets a part's parameters stand in for its vehicle's: presses and slider changes are passed on,
 * and each late frame copies the vehicle's slider values back. Once the part is no longer within
 * the vehicle, or has none, BecomeIndependent replaces the shared list with one of its own.
 */
#include "game/entities/vehicles/transport_part_parameters.h"

namespace Game::Core {

void TransportPartParameters::OnCreate() {
    EntityParameters::OnCreate();
    if (vehicle) parameters = vehicle->parameters;
}

bool TransportPartParameters::OnPressButton(const EntityParam& p) { return IsAttached() && vehicle->Press(p.name); }

bool TransportPartParameters::OnApplySlider(const EntityParam& p, float value) {
    return IsAttached() && vehicle->Set(p.name, value);
}

// A press runs the flips before it asks OnPressButton.
void TransportPartParameters::ApplyFlipVertical(float v) {
    if (!IsAttached()) EntityParameters::ApplyFlipVertical(v);
}

void TransportPartParameters::ApplyFlipHorizontal(float v) {
    if (!IsAttached()) EntityParameters::ApplyFlipHorizontal(v);
}

void TransportPartParameters::OnLateFrame() {
    if (!IsAttached()) return BecomeIndependent();
    IsExplosionDefenseEnabled = vehicle->IsExplosionDefenseEnabled;
    for (EntityParam& p : parameters) {
        if (p.type == EntityParamType::Slider) vehicle->Get(p.name, p.value);
    }
}

void TransportPartParameters::BecomeIndependent() {
    // Switched off because the late-frame check has done its work and would otherwise reset the
    // parameters on every frame.
    SetEnabled(false);
    parameters.clear();
    OnReset();
    InitializeSliders();
}

}  // namespace Game::Core
