/*
 * Passes each entity that the tip trigger reports on to the weapon's own listeners, together with
 * the weapon.
 */
#include "game/interaction/items/weapon_view.h"

#include "game/weapons/blades/tip_trigger_2d.h"

void MeleeWeaponView::OnCreate() {
    if (!_tipTrigger2D) return;
    _tipTrigger2D->OnTriggered.Add(this, [this](Ref<Game::Core::PhysicalEntity2D> entity) {
        OnTriggered.Raise({this, entity});
    });
}
