#pragma once

#include "game/prelude.h"

class BloodParticle;
class Flesh;

namespace Game::Core {
class MaterialDefinition;
}

namespace content {

// Makes the particle system on the object one of falling drops that stain where they land. How many there are, and
// where they fly, is left to the caller.
BloodParticle& MakeBleed(SceneObject& object);
// The stains and bruises that hits leave on a limb.
void AddStains(Flesh& flesh);
// The spray of a hit, and the gore of a limb that is destroyed.
void AddGore(Game::Core::MaterialDefinition& material);

// Drops that follow a blade out of its wound, toward the effect's right.
Ref<engine::Template> BloodSpurt();

void DefineBlood();

}  // namespace content
