#pragma once

#include <cstdint>

#include "engine/core/math.h"

// The game's one random source. The same seed gives the same run.
namespace engine::Random {

void Seed(std::uint64_t seed);
// From 0 to 1.
float Value();
float Range(float min, float max);
// `max` itself is left out; an empty range gives `min`.
int Range(int min, int max);
bool Chance(float probability);
Vec2 Direction();
Vec2 InsideUnitCircle();

}  // namespace engine::Random
