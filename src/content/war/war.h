#pragma once

#include "game/prelude.h"

namespace content {

// The war AI's controllers, and the war button on the main interface.
void AddWar();

// Gives a character that has its limbs a weapon zone and leg checkers.
void MakeFighter(SceneObject& character);

}  // namespace content
