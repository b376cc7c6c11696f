/*
 * Sifts the contacts of one limb down to those between its living character and a physical entity
 * of another character, and raises OnKnockback for them. Init has to supply the character first,
 * since the tests depend on it.
 */
#include "game/war_ai/blows/hand_damage_trigger.h"

#include "engine/physics/physics.h"
#include "game/characters/character_view.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/war_ai/character_parts.h"

using Game::Core::PhysicalEntity2D;

void HandDamageTrigger::Init(Ref<::CharacterView> character, bool useBodyWhenNoHands) {
    _characterView = character;
    _useBodyWhenNoHands = useBodyWhenNoHands;
}

bool HandDamageTrigger::HasWorkingHand() const { return HasWorkingHands(_characterView); }

void HandDamageTrigger::OnContactBegin(const engine::Contact& contact) {
    if (!IsLiving(_characterView) || !contact.OtherCollider) return;
    const Entity victim = contact.OtherCollider->Get<PhysicalEntity2D>();
    const Ref<::CharacterView> owner = victim ? victim->GetInParent<::CharacterView>() : nullptr;
    // Touching its own body, or an entity that belongs to no character, is no blow.
    if (!owner || owner == _characterView) return;

    const bool isSlow = engine::Length(contact.RelativeVelocity) < _minBodyCollisionSpeed;
    // Torso and head need both lost hands and enough speed: at the default limit a touch at 0.8 is
    // dropped. A hand has no least speed.
    if (_useBodyWhenNoHands && (isSlow || HasWorkingHand())) return;
    OnKnockback.Raise(victim, contact, _characterView, Get<PhysicalEntity2D>());
}
