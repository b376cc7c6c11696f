/*
 * Both flips go through the WeaponView's rotator and ignore the value passed in; without a view
 * nothing happens.
 */
#include "game/weapons/blades/melee_weapon_parameters.h"

#include "game/interaction/items/weapon_view.h"

void MeleeWeaponParameters::ApplyFlipVertical(float /*v*/) {
    if (const auto view = Get<WeaponView>()) view->Entity2DRotator.FlipVertical(Object());
}

void MeleeWeaponParameters::ApplyFlipHorizontal(float /*v*/) {
    if (const auto view = Get<WeaponView>()) view->Entity2DRotator.FlipHorizontal(Object());
}
