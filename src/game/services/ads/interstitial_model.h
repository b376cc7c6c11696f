#pragma once

#include "game/prelude.h"

// Asks for a fullscreen ad when the player returns to the game.
class InterstitialModel : public Component {};
