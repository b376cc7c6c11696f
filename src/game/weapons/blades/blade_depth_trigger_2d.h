#pragma once

#include "game/prelude.h"

// Measures how deep a blade is in its target, and wounds it.
class BladeDepthTrigger2D : public Component {};
