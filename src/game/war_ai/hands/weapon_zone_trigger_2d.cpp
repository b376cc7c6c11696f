/*
 * Finds items that a hand could take and reports them with the limb concerned. Both sensors filter
 * colliders through ItemOf, which turns down flesh and anything of the wrong size. The zone also
 * remembers its latest item, so that it can be asked later through IsTrigger, while the flesh
 * trigger only raises its event, with a hand chosen by the item's side.
 */
#include "game/war_ai/hands/weapon_zone_trigger_2d.h"

#include "engine/physics/physics.h"
#include "game/characters/character_view.h"
#include "game/characters/flesh/flesh.h"
#include "game/entities/blocks/block.h"
#include "game/war_ai/character_parts.h"

using Game::Core::PhysicalEntity2D;

namespace {

constexpr float kTooSmall = 0.1f;
constexpr float kLargest = 0.5f;

}  // namespace

bool WeaponSensor::IsCorrectSize(PhysicalEntity2D& entity) {
    const float size = dynamic_cast<Block*>(&entity) ? entity.Size() : entity.Volume;
    // The lower bound is excluded and the upper one included: 0.1 is too small, 0.5 still fits.
    return size > kTooSmall && size <= kLargest;
}

void WeaponSensor::OnCreate() {
    _characterView = GetInParent<CharacterView>();
    if (!_characterView) return;
    const Ref<engine::Collider> own = Get<engine::Collider>();
    // Inactive colliders are included, so that a part switched on later does not set off its own
    // character's sensor.
    for (const auto& collider : _characterView->GetAllInChildren<engine::Collider>(Inactive::Include)) {
        engine::physics::IgnoreCollision(own, collider);
    }
}

Ref<PhysicalEntity2D> WeaponSensor::ItemOf(Ref<engine::Collider> collider) {
    const Ref<PhysicalEntity2D> entity = collider ? collider->Get<PhysicalEntity2D>() : nullptr;
    return entity && !entity.As<Flesh>() && IsCorrectSize(*entity) ? entity : nullptr;
}

bool WeaponZoneTrigger2D::IsTrigger(Ref<PhysicalEntity2D>& pickUp) const {
    pickUp = _pickUp;
    return _pickUp.Get() != nullptr;
}

void WeaponZoneTrigger2D::OnTriggerBegin(Ref<engine::Collider> other) {
    const Ref<PhysicalEntity2D> item = ItemOf(other);
    if (!item) return;
    _inside.push_back(other);
    _pickUp = item;
    OnTriggered.Raise(this, {item, GetInParent<PhysicalEntity2D>()});
}

void WeaponZoneTrigger2D::OnTriggerEnd(Ref<engine::Collider> other) {
    std::erase(_inside, other);
    engine::EraseDestroyed(_inside);
    const Ref<PhysicalEntity2D> item = ItemOf(other);
    // An item with two colliders stays picked up when the first leaves, because the second is
    // still found in the list.
    if (item && std::ranges::find(_inside, item, ItemOf) == _inside.end()) _pickUp = nullptr;
}

void TriggerPointFlesh::OnTriggerBegin(Ref<engine::Collider> other) {
    const Ref<PhysicalEntity2D> item = ItemOf(other);
    if (!item || !_characterView) return;
    const bool isOnTheRight = item->Position().x > Position().x;
    Ref<PhysicalEntity2D> hand = FindPart(*_characterView, isOnTheRight ? LimbName::kBackHand : LimbName::kFrontHand);
    // A character without a separate front or back hand may still have a plain one.
    if (!hand) hand = FindPart(*_characterView, LimbName::kHand);
    if (hand) OnTriggered.Raise({item, hand});
}
