/*
 * Keeps three maps, from weapon to holder, from hand to grip and from character to war state. A
 * write replaces what the key had before, and a lookup that finds nothing gives an empty
 * reference. Lookups against a map's direction walk through its entries.
 */
#include "game/war_ai/hands/pick_up_ai_controller.h"

#include "game/war_ai/hands/active_weapon_point.h"

namespace {

template <typename Map>
typename Map::mapped_type ValueOrEmpty(const Map& map, const typename Map::key_type& key) {
    // Uses find because operator[] would insert an empty entry for each unknown key, and can't be
    // called on a const map.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

void PickUpAiController::TakeWeaponInHand(Entity weapon, Entity /*target*/, Ref<CharacterView> characterView) {
    // The weapon is the key, so it has one holder at a time and a later call replaces the former
    // one. A character may stand under several weapons.
    _weaponsByCharacters[weapon] = characterView;
}

void PickUpAiController::RemovePickUp(Entity weapon) { _weaponsByCharacters.erase(weapon); }

Ref<CharacterView> PickUpAiController::GetCharacterByWeapon(Entity weapon) const {
    return ValueOrEmpty(_weaponsByCharacters, weapon);
}

PickUpAiController::Entity PickUpAiController::GetWeaponByCharacter(Ref<CharacterView> characterView) const {
    for (const auto& [weapon, holder] : _weaponsByCharacters) {
        // Entries whose weapon is gone are passed over. With several weapons for one holder, the
        // first in the map's order wins.
        if (weapon && holder == characterView) return weapon;
    }
    return {};
}

Ref<ActiveWeaponPoint> PickUpAiController::GripOf(Entity weapon) const {
    for (const auto& [hand, grip] : ActiveWeaponPoints) {
        if (grip && grip->Weapon() == weapon) return grip;
    }
    return {};
}

Ref<IWarState> PickUpAiController::StateOf(Ref<CharacterView> characterView) const {
    return ValueOrEmpty(StatesByCharacters, characterView);
}

void PickUpAiController::UpdateWarState(Ref<CharacterView> characterView, Ref<IWarState> warState) {
    StatesByCharacters[characterView] = warState;
    // Clearing at each write keeps entries of destroyed objects from piling up.
    engine::EraseDestroyed(StatesByCharacters);
}

void PickUpAiController::AddActiveWeaponPoint(Ref<RagdollBalance> balance, Ref<ActiveWeaponPoint> point) {
    ActiveWeaponPoints[balance] = point;
}

void PickUpAiController::RemoveActiveWeaponPoint(Ref<ActiveWeaponPoint> point) {
    // Searches by value, since the caller knows the grip and not its hand.
    std::erase_if(ActiveWeaponPoints, [point](const auto& entry) { return entry.second == point; });
}
