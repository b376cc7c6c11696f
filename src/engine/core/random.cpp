/*
 * Shapes the output of one 64-bit generator, held in the per-run State, into numbers and
 * directions. Each draw advances that generator, so the order of calls decides the results.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/state.h"

// The standard distributions differ between libraries, so the generator's bits are shaped here.
namespace engine::Random {
namespace {

struct Source {
    std::mt19937_64 generator;
};

std::uint64_t Next() { return State<Source>().generator(); }

}  // namespace

void Seed(std::uint64_t seed) { State<Source>().generator.seed(seed); }

float Value() {
    constexpr int kMantissaBits = 24;
    // The top 24 bits fit a float exactly, so the result stays below 1: at most 16777215 /
    // 16777216.
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

bool Chance(float probability) { return Value() < probability; }

Vec2 Direction() { return DirectionOf(Range(0.0f, 360.0f)); }

Vec2 InsideUnitCircle() {
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    const float radius = std::sqrt(Value());
    return Direction() * radius;
}

}  // namespace engine::Random
