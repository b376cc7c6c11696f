/*
 * Gives a few tool and syringe hooks empty bodies.
 */
#include "game/weapons/blades/tool_entity.h"
#include "game/weapons/syringes/dublicate_syringe.h"

void ToolEntity::SetHeld(bool) {}

void DublicateSyringe::MarkAsClone() {}
void DublicateSyringe::OnCloneCreate(Ref<SceneObject>) {}
