#pragma once

#include "game/prelude.h"

// Counts the particle system on its object against the cap.
class OptimizationParticleSystemTracker : public Component {};
