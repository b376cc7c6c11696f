/*
 * Puts a HandDamageTrigger on the limbs of each character, both those given at the start and those
 * that ItemController announces later, and answers their OnKnockback event. The handler checks the
 * attacker's war state, damages the struck limb and passes the push on to ApplyKnockback. Update
 * has no work to do, as all of it follows from events.
 */
#include "game/war_ai/blows/damage_ai_conditional.h"

#include "engine/physics/contact.h"
#include "game/characters/character_view.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/item_controller.h"
#include "game/shell/config/global_config_controller.h"
#include "game/war_ai/blows/hand_damage_trigger.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/states/attack_states.h"
#include "game/war_ai/states/follow_states.h"

DamageAiConditional::DamageAiConditional(const CharacterList& characters) {
    for (const Ref<CharacterView>& character : characters) InitCharacterView(*character);
    ItemController::Instance()->Added.Add(this, &DamageAiConditional::OnAdd);
}

float DamageAiConditional::Damage() { return LiveConfig().DamageByHand; }

float DamageAiConditional::Force() { return LiveConfig().ForceByHand; }

void DamageAiConditional::InitCharacterView(CharacterView& character) {
    // The flag is false for hands, whose touches count at once, and true for torso and head, which
    // count only without working hands.
    Attach(character, LimbName::kFrontHand, false);
    Attach(character, LimbName::kBackHand, false);
    Attach(character, LimbName::kBody, true);
    Attach(character, LimbName::kHead, true);
}

void DamageAiConditional::Attach(CharacterView& character, std::string_view limbName, bool useBodyWhenNoHands) {
    const Entity limb = FindPart(character, limbName);
    if (!limb) return;
    auto& trigger = limb->Object().GetOrAdd<HandDamageTrigger>();
    trigger.Init(character, useBodyWhenNoHands);
    // GetOrAdd may return a trigger that is already subscribed, when a character is set up twice.
    // Removing first keeps it to one subscription, so a blow does not deal its damage twice.
    trigger.OnKnockback.Remove(this);
    trigger.OnKnockback.Add(this, &DamageAiConditional::OnKnockback);
}

void DamageAiConditional::OnAdd(Ref<BaseItemView> view) {
    // Added items that are not characters give an empty reference here and are ignored.
    if (const Ref<CharacterView> character = view.As<CharacterView>()) InitCharacterView(*character);
}

void DamageAiConditional::OnKnockback(Entity victim, const engine::Contact& contact, Ref<CharacterView> attacker,
                                      Entity source) {
    const Ref<IWarState> state = PickUpAiController::Instance()->StateOf(attacker);
    // Only an attacker who is following an enemy or in a melee attack deals blows.
    if (!state.As<FollowEnemyWarState>() && !state.As<MeleeAttackWarState>()) return;
    // The push needs a starting point, so a missing limb is replaced by a physical entity found
    // among the attacker's children.
    if (!source) source = attacker->GetInChildren<Game::Core::PhysicalEntity2D>();

    const Ref<CharacterView> owner = victim->GetInParent<CharacterView>();
    const Entity torso = owner ? FindPart(*owner, LimbName::kBody) : nullptr;
    victim->TakeDamage(contact, Damage());
    // The torso takes the push in place of the struck limb; a victim without an owner or a torso
    // takes it itself.
    ApplyKnockback(torso ? torso : victim, contact, source);
}

void DamageAiConditional::ApplyKnockback(Entity target, const engine::Contact& contact, Entity source) {
    if (!target || !source) return;
    // Points from the striker to the target: from (0, 0) to (3, 4) it is (0.6, 0.8).
    Vec2 direction = engine::Normalized(target->Position() - source->Position());
    // Without contact points Points[0] must not be read, so the push is given without a position.
    if (contact.PointCount == 0) {
        target->ApplyKnockback(direction, Force());
        return;
    }
    // When both positions coincide there is no direction between them, and the contact's normal
    // stands in.
    if (direction == Vec2()) direction = contact.Points[0].Normal;
    target->ApplyKnockback(direction, Force(), contact.Points[0].Position);
}
