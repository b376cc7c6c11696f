/*
 * Switches off contact between colliders for weapons held in hands. AddCollisions stores a mask of
 * weapon, holder and hands and applies it; RemoveCollisions finds the equal mask and undoes it.
 * After start-up, Listen collects the room's borders and subscribes to new items. Contact is set
 * pair by pair, so each new character, weapon or block makes OnAdded apply all masks again.
 * OnFrame meanwhile gives torn-off hands their contact back.
 */
#include "game/war_ai/hands/ignore_weapon_collision_controller.h"

#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/constructions/blocks/block_view.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/entities/room/background_controller.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/items/weapon_view.h"
#include "game/war_ai/character_parts.h"

namespace {

// The registry and the room are ready by then.
constexpr int kStartUpFrames = 3;

// Inactive colliders are included, so that a part that is switched on later is covered already.
ColliderList AllColliders(const Component& item) { return item.GetAllInChildren<engine::Collider>(Inactive::Include); }

// Of a weapon only those on its root.
ColliderList GetColliders(const Component& item) {
    return item.Get<WeaponView>() ? item.Object().GetAll<engine::Collider>() : AllColliders(item);
}

bool IsSevered(const engine::Collider& hand) {
    const Ref<RagdollBalance> balance = hand.Get<RagdollBalance>();
    // A collider without a balance of its own has no link to lose and doesn't count as severed.
    return balance && !balance->LinkOk();
}

ColliderList HandsOf(const CharacterView& character) {
    ColliderList hands = AllColliders(character);
    std::erase_if(hands, [](const Ref<engine::Collider>& collider) {
        return !engine::Contains(collider->Name(), LimbName::kHand) || IsSevered(*collider);
    });
    return hands;
}

}  // namespace

void IgnoreAll(const ColliderList& some, const ColliderList& others, bool ignore) {
    for (const Ref<engine::Collider>& one : some) {
        // The calls are the product of both sizes: 3 hands and 4 borders make 12. An empty list
        // makes none.
        for (const Ref<engine::Collider>& other : others) engine::physics::IgnoreCollision(one, other, ignore);
    }
}

void IgnoreWeaponCollisionController::AddCollisions(const WeaponColliderData& data) {
    if (!data.Weapon || !data.Character) return;
    // The hands are stored, not looked up again on removal, so their contact can be given back
    // even when the character is gone by then.
    _weapons.push_back({data, HandsOf(*data.Character)});
    Apply(_weapons.back(), true);
}

void IgnoreWeaponCollisionController::RemoveCollisions(const WeaponColliderData& data) {
    // Both references must equal those given to AddCollisions; a pair that isn't known changes
    // nothing.
    const auto mask = std::ranges::find(_weapons, data, &Mask::data);
    if (mask == _weapons.end()) return;
    // The mask lives inside the vector, so it must be undone before it is erased.
    Apply(*mask, false);
    _weapons.erase(mask);
    if (data.Character) Log::Error("REMOVE COLLISITON {}", data.Character->Name());
}

void IgnoreWeaponCollisionController::RemoveSomeCollisions(const WeaponColliderData& data) const {
    if (!data.Weapon || !data.Character) return;
    IgnoreAll(HandsOf(*data.Character), _borders, false);
    IgnoreAll(GetColliders(*data.Weapon), _borders, false);
}

// A hand that is torn off would fall through the floor.
void IgnoreWeaponCollisionController::OnFrame() {
    for (Mask& mask : _weapons) {
        for (Ref<engine::Collider>& hand : mask.hands) {
            // The exchange empties the slot as the hand is handed over, so each hand gets this
            // once and later calls of Apply no longer include it.
            if (hand && IsSevered(*hand)) SetWeaponCollisions({std::exchange(hand, nullptr)}, false);
        }
    }
}

Routine IgnoreWeaponCollisionController::Listen() {
    co_await engine::Frames(kStartUpFrames);
    ItemController::Instance()->Added.Add(this, &IgnoreWeaponCollisionController::OnAdded);
    for (const Ref<BaseBorderView>& border : BackgroundController::Instance()->Borders()) {
        _borders.push_back(border->Get<engine::Collider>());
    }
}

void IgnoreWeaponCollisionController::OnAdded(Ref<BaseItemView> view) {
    if (!view.As<CharacterView>() && !view.As<WeaponView>() && !view.As<BlockView>()) return;
    engine::EraseDestroyed(_items);
    _items.push_back(view);
    for (const Mask& mask : _weapons) Apply(mask, true);
}

void IgnoreWeaponCollisionController::Apply(const Mask& mask, bool ignore) const {
    const auto& [weapon, character] = mask.data;
    // The hands come before the test for the weapon, so they regain contact even if the weapon has
    // been destroyed.
    SetWeaponCollisions(mask.hands, ignore);
    if (!weapon) return;
    SetWeaponCollisions(GetColliders(*weapon), ignore);
    // Takes the colliders on the weapon's children too, which is why a blade's triggers don't meet
    // the holder.
    if (character) IgnoreAll(AllColliders(*character), AllColliders(*weapon), ignore);
    SetWeaponToWeaponCollisions(mask.data, ignore);
}

void IgnoreWeaponCollisionController::SetWeaponCollisions(const ColliderList& handsAndWeapon, bool ignore) const {
    IgnoreAll(handsAndWeapon, _borders, ignore);
    for (const Ref<BaseItemView>& item : _items) {
        // Characters are passed over, so the hands still touch other characters. The held weapon
        // may itself be among the items, and then the hands ignore it as well.
        if (item && !item.As<CharacterView>()) IgnoreAll(handsAndWeapon, GetColliders(*item), ignore);
    }
}

void IgnoreWeaponCollisionController::SetWeaponToWeaponCollisions(const WeaponColliderData& data, bool ignore) const {
    // The weapon must exist here; Apply returns earlier when it doesn't.
    const ColliderList own = GetColliders(*data.Weapon);
    for (const Ref<BaseItemView>& item : _items) {
        // Judged anew at each call: a weapon that lies loose counts, one that sits under a
        // character doesn't. For these items and for other characters all colliders are taken, but
        // of the held weapon only its own list, so triggers on its children still reach them.
        const bool isOtherWeapon =
            item.As<WeaponView>() && &item->Object() != &data.Weapon->Object() && !item->GetInParent<CharacterView>();
        const bool isOtherCharacter = item.As<CharacterView>() && item != data.Character;
        if (isOtherWeapon || isOtherCharacter) IgnoreAll(own, AllColliders(*item), ignore);
    }
}
