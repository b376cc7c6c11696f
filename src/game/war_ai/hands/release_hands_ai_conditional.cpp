/*
 * Ties a hand's grip to the player's dragging of the weapon in it. The constructor subscribes to
 * the move tool, and both handlers look the grip up by weapon in PickUpAiController, which holds
 * the list that Update walks. The start of a drag is counted on the grip, and the end of a counted
 * drag makes the arm's angle at that moment the one to keep.
 */
#include "game/war_ai/hands/release_hands_ai_conditional.h"

#include "engine/physics/joint.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/items/weapon_view.h"
#include "game/interaction/tools/move_grabbed.h"
#include "game/war_ai/hands/active_weapon_point.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"

using Game::Core::PhysicalEntity2D;

namespace {

bool IsWeapon(Ref<PhysicalEntity2D> entity) { return entity && entity->Get<WeaponView>(); }

// A hand that has the weapon on a fixed joint, but does not know it yet.
void AdoptWeldedWeapon(PhysicalEntity2D& weapon) {
    for (const auto& [hand, grip] : PickUpAiController::Instance()->ActiveWeaponPoints) {
        const Ref<engine::FixedJoint> weld = hand && grip ? hand->Get<engine::FixedJoint>() : nullptr;
        if (!weld || !weapon.Body || weld->ConnectedBody() != weapon.Body) continue;
        // A grip that already counts a weapon as active is left alone, so the same weld is not
        // added twice.
        if (!grip->IsWeaponActive()) grip->AddWeapon(weapon);
        return;
    }
}

}  // namespace

ReleaseHandsAiConditional::ReleaseHandsAiConditional() {
    MoveGrabbed& moveTool = *ItemController::Instance()->GetGrabbed<MoveGrabbed>();
    moveTool.StartMoved.Add(this, &ReleaseHandsAiConditional::OnStartMove);
    moveTool.StopMoved.Add(this, &ReleaseHandsAiConditional::OnRelease);
}

void ReleaseHandsAiConditional::Update() {
    auto& grips = PickUpAiController::Instance()->ActiveWeaponPoints;
    // Destroyed entries go first, so that the loop meets none of them.
    engine::EraseDestroyed(grips);
    for (const auto& [hand, grip] : grips) {
        if (grip) grip->UpdateView();
    }
}

void ReleaseHandsAiConditional::OnStartMove(Ref<PhysicalEntity2D> entity) {
    if (!IsWeapon(entity)) return;
    // OnRelease and WeaponHold::SetBalance both read this count: above zero, the drag poses the
    // arm.
    if (const Ref<ActiveWeaponPoint> grip = PickUpAiController::Instance()->GripOf(entity)) grip->IncreaseGrabCount();
}

void ReleaseHandsAiConditional::OnRelease(Ref<PhysicalEntity2D> entity) {
    if (!IsWeapon(entity)) return;
    const Ref<ActiveWeaponPoint> grip = PickUpAiController::Instance()->GripOf(entity);
    if (!grip) {
        AdoptWeldedWeapon(*entity);
        return;
    }
    // Without a grab, this is the lift that has just handed the weapon over.
    if (grip->GrabCount > 0) grip->SetAngles(grip->Object().Angle());
}
