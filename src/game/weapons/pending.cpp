#include "game/weapons/blades/tool_entity.h"
#include "game/weapons/bombs/bomb.h"
#include "game/weapons/bombs/explosion_parametrs_handler.h"
#include "game/weapons/syringes/dublicate_syringe.h"

void Bomb::Activate() {}
void Bomb::ExplodeImmediate() {}

void ExplosionParametrsHandler::EnsureDefaultsOnce() {}
void ExplosionParametrsHandler::ApplySliderInternal(const Game::Core::EntityParam&, float) {}

void ToolEntity::SetHeld(bool) {}

void DublicateSyringe::MarkAsClone() {}
void DublicateSyringe::OnCloneCreate(Ref<SceneObject>) {}
