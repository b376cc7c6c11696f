#pragma once

#include "game/prelude.h"

namespace content {

// The war AI's controllers, and the war button on the main interface.
void AddWar();

// Gives a character's limbs their weapon zone and their leg checkers.
void AddFighterSensors(SceneObject& character);

}  // namespace content
