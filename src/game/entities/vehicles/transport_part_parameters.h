#pragma once

#include "game/entities/parameters/entity_parameters.h"

namespace Game::Core {

// The parameters of a wheel or a rotor, which a finger can pick by itself. While the part is on its vehicle they stand
// for the vehicle's; once it has come off they are the usual ones, and its own.
class TransportPartParameters : public EntityParameters {
public:
    Ref<EntityParameters> vehicle;

    void OnCreate() override;

protected:
    bool OnPressButton(const EntityParam& p) override;
    bool OnApplySlider(const EntityParam& p, float value) override;
    void ApplyFlipVertical(float v) override;
    void ApplyFlipHorizontal(float v) override;

private:
    void OnLateFrame() override;
    bool IsAttached() const { return vehicle && Object().IsWithin(vehicle->Object()); }
    void BecomeIndependent();
};

}  // namespace Game::Core
