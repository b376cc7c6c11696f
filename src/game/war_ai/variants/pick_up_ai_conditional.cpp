/*
 * Decides when a character takes an item that touches it, and puts the item in its hand. OnAdd
 * subscribes to a view's trigger point, or else makes the entry that IsHandedOver looks up. A
 * trigger sends a visitor to the touched character's state; Snatch or Receive names a hand, and
 * Answer reports through the callback. Take then records the item, switches off its contact with
 * the holder and starts the routine that welds it on.
 */
#include "game/war_ai/variants/pick_up_ai_conditional.h"

#include "engine/physics/physics.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/interaction/items/item_controller.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/ignore_weapon_collision_controller.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/hands/weapon_hold.h"

using Game::Core::PhysicalEntity2D;

namespace {

constexpr float kLongestGentlePath = 1.0f;
constexpr float kReach = 1.5f;
constexpr int kAlignSteps = 3;

Routine AlignAndWeld(Ref<PhysicalEntity2D> weapon, Ref<RagdollBalance> hand) {
    const RotationBaseData rotation = RotationOf(weapon->Object());
    // The hand can move between frames, so the weapon is set to it three times before the weld
    // fixes the two. The weapon may be gone after a wait, hence the check.
    for (int step = 0; step < kAlignSteps; ++step) {
        weapon->Object().SetPose(hand->weaponPoint ? hand->weaponPoint->Position() : hand->Position(),
                                 rotation.Rotation);
        co_await engine::NextFrame();
        if (!weapon) co_return;
    }
    auto& weld = hand->Object().GetOrAdd<engine::FixedJoint>();
    weld.SetConnectedBody(weapon->Body);
    weld.SetConnectedAnchor(rotation.ConnectedAnchor);
    // Switched on last, when body and anchor are in place; GetOrAdd may return a joint from an
    // earlier hold.
    weld.SetEnabled(true);
}

}  // namespace

PickUpWarStateVisitor::PickUpWarStateVisitor(const IPickUpAiConditional& rule, PickUpCollision collision,
                                             std::function<void(PickUpResult)> callback)
    : _rule(rule), _collision(collision), _callback(std::move(callback)) {}

void PickUpWarStateVisitor::Snatch() const {
    // A part at x 2 and an item at x 3 choose the front hand; equal x chooses the back one.
    const bool isLeftOfItem = _collision.Target->Position().x < _collision.ToPickUp->Position().x;
    const CharacterView& character = *_collision.Target->GetInParent<CharacterView>();
    Answer(true, FindPart(character, isLeftOfItem ? LimbName::kFrontHand : LimbName::kBackHand));
}

void PickUpWarStateVisitor::Receive() const { Answer(IsHandedOver(), _collision.Target); }

bool PickUpWarStateVisitor::IsHandedOver() const {
    const auto& [item, hand] = _collision;
    const Ref<PhysicalEntityControls> controls = _rule.PhysicalEntityControls();
    if (!controls || controls->entity != item || hand->Name() != LimbName::kFrontHand) return false;
    const auto handler = _rule.ForceByEntities2D().find(item);
    if (handler == _rule.ForceByEntities2D().end()) return false;

    const float path = handler->second.GetVelocity();
    Log::Info("VELOCITY {}", path);
    // Both limits must hold: a path of 0.8 at a distance of 1.2 passes, a path of 1.2 does not.
    return path <= kLongestGentlePath && engine::Distance(item->Position(), hand->Position()) <= kReach;
}

void PickUpWarStateVisitor::Answer(bool isWilling, Ref<PhysicalEntity2D> hand) const {
    // Items recorded by Take are refused, so a repeated trigger does not take one twice.
    const bool isFree = std::ranges::count(_rule.PickUpEntities(), _collision.ToPickUp) == 0;
    const Ref<WeaponView> view = _collision.ToPickUp->Get<WeaponView>();
    // CanPickUp requires a hand, so OnTrigger may dereference Target when it is true. An item
    // without a WeaponView counts as one-handed.
    _callback({isWilling && isFree && hand, hand, view ? view->TypeHand : TypeHand::OneHand});
}

PickUpAiConditional::PickUpAiConditional() {
    for (const Ref<BaseItemView>& view : engine::FindAll<BaseItemView>()) OnAdd(view);
    ItemController::Instance()->Added.Add(this, &PickUpAiConditional::OnAdd);
}

Ref<PhysicalEntityControls> PickUpAiConditional::PhysicalEntityControls() const {
    // The leading :: is needed because the method of the same name hides the class.
    return engine::Find<::PhysicalEntityControls>();
}

void PickUpAiConditional::OnAdd(Ref<BaseItemView> view) {
    if (const auto point = view->GetInChildren<TriggerPointFlesh>()) {
        point->OnTriggered.Add(this, &PickUpAiConditional::OnTrigger);
    } else if (const auto entity = view->Get<PhysicalEntity2D>()) {
        _forceByEntities2D.try_emplace(entity, *entity);
    }
}

void PickUpAiConditional::OnTrigger(PickUpCollision collision) {
    const Ref<IWarState> state =
        PickUpAiController::Instance()->StateOf(collision.Target->GetInParent<CharacterView>());
    if (!state || !collision.ToPickUp->Body) return;
    // Capturing by reference is enough, as the visitor and its callback end with this call.
    PickUpWarStateVisitor visitor(*this, collision, [&](const PickUpResult& result) {
        if (result.CanPickUp) Take(*collision.ToPickUp, *result.Target);
    });
    state->Accept(visitor);
}

void PickUpAiConditional::Take(PhysicalEntity2D& weapon, PhysicalEntity2D& hand) {
    const Ref<CharacterView> holder = hand.GetInParent<CharacterView>();
    // Recorded first, so a trigger raised during the steps below finds the item taken.
    _pickUpEntities.emplace_back(weapon);
    PickUpAiController::Instance()->TakeWeaponInHand(weapon, hand, holder);
    HeldWeaponState::Take(weapon);
    // Comes before the routine, which moves the weapon onto the hand, where it would collide with
    // its holder.
    IgnoreAll(weapon.GetAllInChildren<engine::Collider>(), holder->GetAllInChildren<engine::Collider>(), true);
    hand.StartRoutine(AlignAndWeld(weapon, hand.Get<RagdollBalance>()));
}
