#pragma once

#include "game/prelude.h"

// A blade's trigger that grows with its speed.
class BladeTrigger2D : public Component {};
