/*
 * Pairs a weapon's colliders with those of characters, weapons and room borders, and switches the
 * contact of these pairs off or on.
 */
#include "game/war_ai/variants/ignore_weapon_collition.h"

#include "engine/physics/collider.h"
#include "game/characters/character_view.h"
#include "game/entities/room/background_controller.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/items/weapon_view.h"
#include "game/war_ai/hands/ignore_weapon_collision_controller.h"

// Covers the views that are present at the call; one that is added later needs another call.
void IgnoreWeaponCollition::Apply(const Component& weapon, bool ignore) {
    const ColliderList own = weapon.GetAllInChildren<engine::Collider>();
    const auto against = [&](const auto& views) {
        for (const Ref<Component> view : views) IgnoreAll(own, view->GetAllInChildren<engine::Collider>(), ignore);
    };
    against(ItemController::Instance()->GetViewsBy<CharacterView>());
    against(ItemController::Instance()->GetViewsBy<WeaponView>());
    against(BackgroundController::Instance()->Borders());
}
