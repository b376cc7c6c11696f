#pragma once

#include <vector>

#include "engine/physics/solver/convex.h"

namespace engine::physics {

// Appends convex pieces, each fit for the solver, that fill the outline. Repeated and collinear points and slivers are
// dropped; of an outline that crosses itself, only what can be cut off cleanly is kept.
void SplitPolygon(std::vector<Vec2> outline, std::vector<Convex>& pieces);

}  // namespace engine::physics
