#pragma once

#include "game/prelude.h"

// The zone of a character in which a dropped weapon is taken into a hand.
class WeaponZoneTrigger2D : public Component {};
