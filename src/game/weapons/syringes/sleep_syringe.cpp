/*
 * Toggles the ragdoll of the target's character: a working one is turned off and its view marked
 * as sleeping, any other is turned on and unmarked.
 */
#include "game/weapons/syringes/sleep_syringe.h"

#include "game/characters/character_view.h"
#include "game/characters/ragdoll/humonoid_controller.h"

void SleepSyringe::OnInjectStart(Ref<PhysicalEntity2D> target) {
    SyringeEntity2D::OnInjectStart(target);
    const auto character = target ? target->GetInParent<HumonoidController>() : nullptr;
    if (!character) return;

    const bool fallsAsleep = character->IsWorking();
    fallsAsleep ? character->TurnOffRagdoll() : character->TurnOnRagdoll();
    if (const auto view = character->GetInParent<CharacterView>()) view->IsSleeping = fallsAsleep;
}
