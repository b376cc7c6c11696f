/*
 * Connects a gun's parameters to the gun: OnPressButton handles ricochet itself and leaves other
 * buttons to the base class, while activation and flips arrive through the Apply hooks. Flips need
 * a WeaponView on the same object and do nothing without one.
 */
#include "game/weapons/guns/gun_parameters.h"

#include "game/interaction/items/weapon_view.h"
#include "game/weapons/guns/gun_entity_2d.h"

void GunParameters::OnCreate() {
    EntityParameters::OnCreate();
    if (!gun) gun = Get<GunEntity2D>();
    for (const std::string_view key : {Game::Core::ParamKey::kActivate, kRicochet}) {
        // Only missing entries are added, so those set in the template keep their settings.
        if (!Has(key)) parameters.push_back({.name = std::string(key)});
    }
}

bool GunParameters::OnPressButton(const Game::Core::EntityParam& p) {
    if (KeyLocal(p.name) != kRicochet) return EntityParameters::OnPressButton(p);
    if (gun) gun->bulletRicochetOnNoHealth = !gun->bulletRicochetOnNoHealth;
    return true;
}

void GunParameters::ApplyActivate() {
    if (!gun) gun = Get<GunEntity2D>();
    if (gun) gun->Activate();
    EntityParameters::ApplyActivate();
}

void GunParameters::ApplyFlipVertical(float /*v*/) {
    if (const auto view = Get<WeaponView>()) view->Entity2DRotator.FlipVertical(Object());
}

void GunParameters::ApplyFlipHorizontal(float /*v*/) {
    if (const auto view = Get<WeaponView>()) view->Entity2DRotator.FlipHorizontal(Object());
}
