#pragma once

#include "game/prelude.h"

// Sits on a leg, and gets a walking character over what is in its way.
class LegChecker : public Component {};
