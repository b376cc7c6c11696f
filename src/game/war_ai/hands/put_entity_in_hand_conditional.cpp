/*
 * Decides when a weapon goes into a character's hand and when it is let go. A weapon zone's report
 * is only remembered by AddToCollection; OnStop acts on it once the dragged entity comes to a stop
 * inside the zone. A touch on the body acts at once, but only for a character in the state of
 * following a weapon. Both paths meet in OnTriggerEntity, which makes the checks and stores a
 * WeaponHold under the character. Update and the removal events end holds through
 * ReleaseWeaponFromCharacter.
 */
#include "game/war_ai/hands/put_entity_in_hand_conditional.h"

#include "engine/core/text.h"
#include "game/characters/character_view.h"
#include "game/characters/flesh/flesh.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/interaction/items/describe.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/recorder/animation_recorder_controller.h"
#include "game/interaction/tools/move_grabbed.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/grip_helpers.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/hands/weapon_hold.h"
#include "game/war_ai/states/follow_states.h"

using Game::Core::PhysicalEntity2D;

namespace {

// Over the last half second; anything that has come further is being thrown.
constexpr float kLongestGentlePath = 1.6f;

bool IsHandTarget(const Component& limb) { return engine::ContainsIgnoringCase(limb.Name(), LimbName::kHand); }

// The target itself when it is a hand, else the character's hand that is nearest to the weapon.
Ref<RagdollBalance> ResolveHandTarget(const CharacterView& character, const PickUpCollision& collision) {
    // The link isn't tested on this path, and the result is empty if the target has no balance.
    // The caller's IsAttached covers both.
    if (IsHandTarget(*collision.Target)) return collision.Target->Get<RagdollBalance>();

    std::vector<Ref<RagdollBalance>> hands = character.GetAllInChildren<RagdollBalance>();
    std::erase_if(hands, [](const Ref<RagdollBalance>& limb) { return !IsHandTarget(*limb) || !limb->LinkOk(); });
    // std::ranges::min must not be given an empty range.
    if (hands.empty()) return {};
    // With hands 0.4 and 0.7 away the first is taken; at equal distances the earlier one in the
    // list wins.
    return std::ranges::min(hands, {}, [&collision](const Ref<RagdollBalance>& hand) {
        return engine::Distance(hand->Position(), collision.ToPickUp->Position());
    });
}

void BringHandsTogether(const CharacterView& character, const RagdollBalance& mainHand) {
    for (const Ref<PhysicalEntity2D>& limb : character.GetAllInChildren<PhysicalEntity2D>()) {
        if (!IsHandTarget(*limb)) continue;
        // The main hand gets a point too, which stays inactive because it would follow itself. A
        // hand that kept its point from an earlier weapon is merely given the new main hand.
        limb->Object().GetOrAdd<SimularPoint>().UpdateMainHand(*mainHand.Get<PhysicalEntity2D>());
    }
}

Ref<CharacterView> HolderOf(Ref<PhysicalEntity2D> weapon) {
    return PickUpAiController::Instance()->GetCharacterByWeapon(weapon);
}

}  // namespace

PutEntityInHandConditional::PutEntityInHandConditional(const std::vector<Ref<WeaponZoneTrigger2D>>& zones,
                                                       const std::vector<Entity>& entities)
    : _physicalEntityControls(engine::Find<PhysicalEntityControls>()) {
    for (const Ref<WeaponZoneTrigger2D>& zone : zones) RegisterWeaponZoneTrigger(*zone);
    AddToEntities(entities);

    // The item controller and its MoveGrabbed tool must exist before this object is built, as both
    // are used without a test.
    ItemController& items = *ItemController::Instance();
    items.Added.Add(this, &PutEntityInHandConditional::OnAdd);
    items.BeforeRemoved.Add(this, &PutEntityInHandConditional::OnBeforeRemove);
    items.BeforeRemovedEntity.Add(this, &PutEntityInHandConditional::OnBeforeRemoveEntity);
    items.GetGrabbed<MoveGrabbed>()->StopMoved.Add(this, &PutEntityInHandConditional::OnStop);

    // Characters already in the scene are registered here, as OnAdd hears only of those added
    // after the subscription.
    for (const Ref<CharacterView>& character : engine::FindAll<CharacterView>()) RegisterCharacter(*character);
}

// Defined where WeaponHold is a complete type, which std::unique_ptr needs to delete it.
PutEntityInHandConditional::~PutEntityInHandConditional() = default;

void PutEntityInHandConditional::Update() {
    // The search is repeated on each update until a recorder turns up.
    if (!_animationRecorder) _animationRecorder = engine::Find<AnimationRecorderController>();
    // During playback nothing below runs, so a hold stays as it is even if its weapon has come
    // off.
    if (_animationRecorder && _animationRecorder->IsPlaybackActive()) return;

    // Collected first and released after the loop, because a release takes the entry out of the
    // map that is being walked.
    CharacterList disarmed;
    for (const auto& [character, hold] : _entitiesInHandsCharacters) {
        if (hold->IsWeaponAttached()) {
            hold->SetBalance(IsDragged(*hold));
        } else {
            disarmed.push_back(character);
        }
    }
    for (const Ref<CharacterView>& character : disarmed) ReleaseWeaponFromCharacter(character);
}

void PutEntityInHandConditional::RegisterWeaponZoneTrigger(WeaponZoneTrigger2D& zone) {
    // Removing first keeps one subscription per zone. A zone given to the constructor may also
    // belong to a character that is registered later, and would otherwise report twice.
    zone.OnTriggered.Remove(this);
    zone.OnTriggered.Add(this, &PutEntityInHandConditional::AddToCollection);
}

void PutEntityInHandConditional::RegisterCharacter(CharacterView& character) {
    // Makes registering repeatable: without it, a second call would subscribe the flesh point
    // again.
    UnregisterCharacter(character);
    if (const auto point = character.GetInChildren<TriggerPointFlesh>()) {
        point->OnTriggered.Add(this, &PutEntityInHandConditional::OnTriggerBody);
    }
    for (const Ref<WeaponZoneTrigger2D>& zone : character.GetWeaponZoneTrigger2D()) RegisterWeaponZoneTrigger(*zone);
}

void PutEntityInHandConditional::UnregisterCharacter(CharacterView& character) {
    if (const auto point = character.GetInChildren<TriggerPointFlesh>()) point->OnTriggered.Remove(this);
    for (const Ref<WeaponZoneTrigger2D>& zone : character.GetWeaponZoneTrigger2D()) zone->OnTriggered.Remove(this);
}

void PutEntityInHandConditional::AddToEntities(const std::vector<Entity>& entities) {
    engine::EraseDestroyed(_forceByEntities2D);
    for (const Entity& entity : entities) {
        // Flesh gets no handler, and IsCorrectVelocityAndDirection refuses whatever has none, so
        // flesh is never put in a hand. For an entity already known, try_emplace builds nothing
        // and keeps the present handler.
        if (!entity.As<Flesh>()) _forceByEntities2D.try_emplace(entity, *entity);
    }
}

void PutEntityInHandConditional::OnAdd(Ref<BaseItemView> view) {
    if (const Ref<CharacterView> character = view.As<CharacterView>()) {
        RegisterCharacter(*character);
    } else if (view) {
        AddToEntities(view->GetAllInChildren<PhysicalEntity2D>());
    }
}

void PutEntityInHandConditional::AddToCollection(Ref<WeaponZoneTrigger2D> zone, PickUpCollision collision) {
    // Only the latest report is kept. It isn't cleared after use, so OnStop has to check it again
    // each time.
    _pendingZone = zone;
    _pendingCollision = collision;
}

void PutEntityInHandConditional::OnStop(Entity entity) {
    if (!_pendingZone || entity != _pendingCollision.ToPickUp) return;
    Entity occupant;
    // The weapon may have been dragged on since the zone reported it, so the zone is asked what it
    // contains now.
    if (_pendingZone->IsTrigger(occupant) && occupant == entity) OnTriggerEntity(_pendingCollision);
}

void PutEntityInHandConditional::OnTriggerBody(PickUpCollision collision) {
    const Ref<CharacterView> character = collision.Target->GetInParent<CharacterView>();
    if (PickUpAiController::Instance()->StateOf(character).As<FollowWeaponWarState>()) OnTriggerEntity(collision);
}

void PutEntityInHandConditional::OnTriggerEntity(const PickUpCollision& collision) {
    const Entity weapon = collision.ToPickUp;
    const Ref<CharacterView> character = collision.Target ? collision.Target->GetInParent<CharacterView>() : nullptr;
    // The weapon reference itself must not be empty. A missing target leaves the character empty,
    // and HasWorkingHands then gives false.
    if (!weapon->Body || !HasWorkingHands(character)) return;
    const Ref<RagdollBalance> hand = ResolveHandTarget(*character, collision);
    // One hold per character: whoever has a weapon is refused a second, even with a free hand.
    if (!IsAttached(hand) || _entitiesInHandsCharacters.contains(character)) return;
    // A weapon that someone holds already can't be taken over; it has to be released first.
    if (!IsCorrectVelocityAndDirection(weapon) || HolderOf(weapon)) return;

    // Fixed before the character is turned, and the same value goes to the hold. A weapon at x = 2
    // and a hand at x = 3 give true, and the character turns left.
    const bool isOtherSide = weapon->Position().x < hand->Position().x;
    if (isOtherSide) {
        character->UpdateLeft();
    } else {
        character->UpdateRight();
    }
    const Ref<WeaponView> view = weapon->Get<WeaponView>();
    if (view && view->TypeHand == TypeHand::TwoHand) BringHandsTogether(*character, *hand);
    _entitiesInHandsCharacters.emplace(character,
                                       std::make_unique<WeaponHold>(*character, *hand, *weapon, isOtherSide));
}

bool PutEntityInHandConditional::IsCorrectVelocityAndDirection(Entity weapon) const {
    const auto handler = _forceByEntities2D.find(weapon);
    // The path counts, not the displacement: four moves of 0.5 to and fro within the window add up
    // to 2.0 and are refused, though the item ends where it began. Exactly 1.6 still passes.
    return handler != _forceByEntities2D.end() && handler->second.GetVelocity() <= kLongestGentlePath;
}

bool PutEntityInHandConditional::IsDragged(const WeaponHold& hold) const {
    if (!_physicalEntityControls || !_physicalEntityControls->HasGrab || !_physicalEntityControls->entity) return false;
    const Ref<engine::RigidBody> dragged = _physicalEntityControls->entity->Body;
    // Pulling at the holding hand counts as much as pulling at the weapon itself.
    return dragged == hold.Weapon()->Body || dragged == hold.Hand()->rb;
}

void PutEntityInHandConditional::OnBeforeRemove(Ref<BaseItemView> view) {
    // The view may be the character, whose own hold ends here, or an item with a physical entity,
    // where the hold of whoever has it ends below.
    if (const Ref<CharacterView> character = view.As<CharacterView>()) {
        UnregisterCharacter(*character);
        ReleaseWeaponFromCharacter(character);
    }
    if (const Entity entity = view->Get<PhysicalEntity2D>()) {
        Log::Error("BASE ITEM VIEW {}", Describe(entity));
        ReleaseWeaponFromCharacter(HolderOf(entity));
    }
}

void PutEntityInHandConditional::OnBeforeRemoveEntity(Entity entity) {
    if (!entity) return;
    ReleaseWeaponFromCharacter(HolderOf(entity));

    const Ref<RagdollBalance> limb = entity->Get<RagdollBalance>();
    const Ref<CharacterView> character = entity->GetInParent<CharacterView>();
    if (!limb || !character) return;
    const bool isHead = engine::Contains(limb->Name(), LimbName::kHead);
    const bool isTorso = engine::Contains(limb->Name(), LimbName::kBody);
    // Set before the search for a hold, so it also applies to a character with empty hands.
    if (isHead || isTorso) character->IsSleeping = true;

    const auto entry = _entitiesInHandsCharacters.find(character);
    if (entry == _entitiesInHandsCharacters.end()) return;
    const WeaponHold& hold = *entry->second;
    const bool isHoldingHand = limb == hold.Hand();
    // Must come before the release, which destroys the hold that this line reads.
    if (isHoldingHand) Log::Error("PICK UP ITEMS BY CONDITIONAL {} {}", Describe(hold.Weapon()), Describe(limb));
    // Losing the head slackens the hold but keeps the weapon in hand. Only the holding hand or the
    // torso ends it; the loss of the other hand or a leg leaves it alone.
    if (isHead) hold.Slacken();
    if (isHoldingHand || isTorso) ReleaseWeaponFromCharacter(character);
}

void PutEntityInHandConditional::ReleaseWeaponFromCharacter(Ref<CharacterView> character) {
    // The entry leaves the map before Release runs, so code that Release sets off finds no hold
    // for this character and can't release it twice. The extracted node keeps the hold alive
    // through the call and then destroys it. Without an entry nothing happens.
    if (const auto entry = _entitiesInHandsCharacters.extract(character)) entry.mapped()->Release();
}
