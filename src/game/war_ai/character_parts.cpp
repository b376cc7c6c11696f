/*
 * Finds limbs, bodies and signs of life on a character, and answers with an empty reference or
 * false when something on the way is absent. Limbs are reached by name through the ragdoll
 * controller's table, or by a word that an entity's name contains. The hand check joins the table
 * lookup to the test of a limb's link.
 */
#include "game/war_ai/character_parts.h"

#include "engine/core/text.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/entities/core/physical_entity_2d.h"

using Game::Core::PhysicalEntity2D;

Ref<RagdollBalance> BalanceOfLimb(Ref<RagdollController> controller, std::string_view name) {
    const RagdollController::LimbEntry* limb = controller ? controller->GetLimb(name) : nullptr;
    return limb ? limb->balance : nullptr;
}

Ref<engine::RigidBody> TorsoBody(Ref<RagdollController> controller) {
    const Ref<RagdollBalance> torso = BalanceOfLimb(controller, LimbName::kBody);
    return torso ? torso->rb : nullptr;
}

Ref<PhysicalEntity2D> FindPart(const CharacterView& character, std::string_view word) {
    for (const Ref<PhysicalEntity2D>& part : character.GetAllInChildren<PhysicalEntity2D>()) {
        if (engine::Contains(part->Name(), word)) return part;
    }
    return {};
}

// The result is a plain reference that tells nothing of the object's end, so use it at once and
// don't store it.
SceneObject& TorsoOrRoot(CharacterView& character) {
    const Ref<SceneObject> torso = character.Body();
    return torso ? *torso : character.Object();
}

bool IsLiving(Ref<CharacterView> character) { return character && character->IsAlive(); }

bool IsAttached(Ref<RagdollBalance> limb) { return limb && limb->LinkOk(); }

bool HasWorkingHands(Ref<CharacterView> character) {
    if (!character) return false;
    const Ref<HumonoidController> controller = character->Get<HumonoidController>();
    // One linked hand is enough: with the front hand torn off and the back one attached the answer
    // is still true. An empty controller passes through both lookups and gives false.
    return IsAttached(BalanceOfLimb(controller, LimbName::kFrontHand)) ||
           IsAttached(BalanceOfLimb(controller, LimbName::kBackHand));
}
