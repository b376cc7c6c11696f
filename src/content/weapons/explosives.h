#pragma once

#include "game/prelude.h"

namespace content {

// Makes a block a bomb. Add it before the block's parameters.
void AddTntCharge(SceneObject& root);

// The Grenade, the shell at "Projectiles/Tank Shell", and the explosion.
void DefineExplosives();

}  // namespace content
