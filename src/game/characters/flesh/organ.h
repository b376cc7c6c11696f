#pragma once

#include "game/prelude.h"

// A loose piece of a character, counted against the cap on organs.
class Organ : public Component {};
