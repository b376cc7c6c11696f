/*
 * An entered collider is reported only if it carries a physical entity itself and a CharacterView
 * is found through its parents.
 */
#include "game/weapons/blades/tip_trigger_2d.h"

#include "engine/physics/collider.h"
#include "game/characters/character_view.h"
#include "game/entities/core/physical_entity_2d.h"

void TipTrigger2D::OnTriggerBegin(Ref<engine::Collider> other) {
    const auto entity = other ? other->Get<Game::Core::PhysicalEntity2D>() : nullptr;
    if (entity && entity->GetInParent<CharacterView>()) OnTriggered.Raise(entity);
}
