#pragma once

#include "game/entities/parameters/entity_parameters.h"

// The parameters of a gun: "activate" toggles its firing.
class GunParameters : public Game::Core::EntityParameters {};
