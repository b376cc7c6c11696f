#pragma once

#include "game/prelude.h"

// Keeps an effect drawn inside the mask of the object it lies on.
class ParticleMaskConnecter : public Component {};
