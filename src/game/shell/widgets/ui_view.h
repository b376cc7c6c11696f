#pragma once

#include "game/prelude.h"

// Marks the root of the main interface, which the recorder hides and shows.
class UIView : public Component {};
