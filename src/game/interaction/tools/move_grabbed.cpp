/*
 * Runs the Move tool: visitors start and end the hold, Update drags, and events tell listeners.
 * The character is remembered at Grab because its limb may be gone by the time the hold ends.
 */
#include "game/interaction/tools/move_grabbed.h"

#include "game/characters/flesh/flesh.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/interaction/grab/physical_entity_controls.h"

using Game::Core::PhysicalEntity2D;

MoveGrabbed::MoveGrabbed() : _physicalEntityControls(engine::Find<PhysicalEntityControls>()) {}

void MoveGrabbed::Grab(Ref<PhysicalEntity2D> entity2D) {
    if (entity2D) entity2D->Accept(_grab);
    const Ref<Flesh> limb = entity2D.As<Flesh>();
    _heldCharacter = limb ? limb->HumonoidController : nullptr;
    StartMoved.Raise(entity2D);
}

void MoveGrabbed::Update() {
    if (_physicalEntityControls) _physicalEntityControls->Drag();
}

void MoveGrabbed::Release(Ref<PhysicalEntity2D> entity) {
    if (entity) entity->Accept(_release);
    _heldCharacter = nullptr;
    StopMoved.Raise(entity);
}

void MoveGrabbed::Lose() {
    // With the entity destroyed there is nothing for the release visitor to visit, so the flag is
    // cleared directly. StopMoved is not raised.
    if (_heldCharacter) _heldCharacter->IsInHand = false;
    _heldCharacter = nullptr;
}
