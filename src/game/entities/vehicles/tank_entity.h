#pragma once

#include "game/entities/vehicles/car_entity.h"

namespace Game::Core {

// A car with a cannon that fires a bomb. Blasts do not hurt it.
class TankEntity : public CarEntity, public IDamageFilter {
public:
    // The shell leaves along its right axis.
    Ref<SceneObject> firePoint;
    Ref<engine::Template> tntPrefab;
    // An impulse.
    float fireForce = 5000.0f;
    // When set, the cannon fires only while this is still on the tank.
    Ref<SceneObject> barrelTransform;
    float reloadTime = 2.0f;

    void FireCannon();
    bool CanApplyDamage(const DamageInfo& info) const override;

protected:
    void HandleActivateButtonPressed() override;

private:
    bool HasLostBarrel() const;
    void ArmShell(SceneObject& shell) const;
    Routine ReloadRoutine();

    bool _isReloading = false;
};

}  // namespace Game::Core
