/*
 * Both visitors go through the limb's HumonoidController, so taking or dropping one limb sets the
 * state of the whole character.
 */
#include "game/interaction/grab/grabbed_entity_visitors.h"

#include "game/characters/flesh/flesh.h"
#include "game/characters/ragdoll/humonoid_controller.h"

void StartGrabbedEntityVisitor::Visit(Flesh& baseEntity) {
    // A torn-off limb is carried alone.
    if (!baseEntity.HumonoidController || baseEntity.IsTornOff()) return;
    baseEntity.HumonoidController->SetRagdollActive(false);
    baseEntity.HumonoidController->IsInHand = true;
}

void StopGrabbedEntityVisitor::Visit(Flesh& baseEntity) {
    // This does not ask IsTornOff, so a limb torn off while held still clears the mark.
    if (baseEntity.HumonoidController) baseEntity.HumonoidController->IsInHand = false;
}
