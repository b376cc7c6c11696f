/*
 * Follows a character through a drag. When one is grabbed, the syringes whose target lies within
 * it are collected and their parts moved to the layer that rays ignore. Release only clears a
 * flag; the frame update restores the layers once a limb touches the ground after that, or once
 * the controller is gone.
 */
#include "game/weapons/syringes/syringe_router.h"

#include "game/characters/character_view.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/items/item_views.h"
#include "game/interaction/tools/move_grabbed.h"
#include "game/shell/loop/update_controller.h"
#include "game/weapons/syringes/syringe_entity_2d.h"

using engine::Layers::kDefault;
using engine::Layers::kIgnoreRaycast;

void SyringeRouter::Init() {
    const auto moveTool = ItemController::Instance()->GetGrabbed<MoveGrabbed>();
    moveTool->StartMoved.Add(this, &SyringeRouter::OnStart);
    moveTool->StopMoved.Add(this, &SyringeRouter::OnRelease);
    UpdateController::Instance()->Add(this, &SyringeRouter::OnUpdate);
}

void SyringeRouter::OnStart(Ref<Game::Core::PhysicalEntity2D> entity) {
    if (const auto character = entity ? entity->GetInParent<CharacterView>() : nullptr) {
        _humonoidController = character->Get<HumonoidController>();
        for (const auto& view : ItemController::Instance()->GetViewsBy<SyringeView>()) {
            const auto syringe = view->Get<SyringeEntity2D>();
            const auto target = syringe ? syringe->CurrentTarget() : nullptr;
            if (!target || !target->Object().IsWithin(character->Object())) continue;
            _syringes.push_back(syringe);
            _isWorking = true;
        }
    }
    // May still hold syringes from an earlier drag that has not ended in a landing. Hiding them
    // twice does no harm, as their parts have already left the default layer.
    for (const auto& syringe : _syringes) {
        if (syringe) TurnOffLayer(*syringe);
    }
}

// A character that is deleted in the air never lands, and its syringes could not be picked up again.
void SyringeRouter::OnUpdate() {
    if (_syringes.empty()) return;
    // While the character is held, touching the ground does not count, so dragging it along the
    // floor keeps its syringes hidden.
    if (_humonoidController && (_isWorking || !_humonoidController->AnyLimbTouchingGround())) return;
    TurnOnLayer();
    _syringes.clear();
    _humonoidController = nullptr;
}

void SyringeRouter::TurnOffLayer(SyringeEntity2D& syringe) {
    for (const auto& part : syringe.Object().Subtree(Inactive::Skip)) {
        if (part->Layer() != kDefault) continue;
        part->SetLayer(kIgnoreRaycast);
        _hiddenParts.push_back(part);
    }
}

void SyringeRouter::TurnOnLayer() {
    for (const auto& part : std::exchange(_hiddenParts, {})) {
        // Skips parts that were destroyed, or moved to another layer since they were hidden.
        if (part && part->Layer() == kIgnoreRaycast) part->SetLayer(kDefault);
    }
}
