/*
 * Blends the two keys around a time, which must be sorted by time, and holds the first and last
 * colours beyond them.
 */
#include "engine/render/gradient.h"

#include "engine/core/math.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Color;
    const Key& previous = *std::prev(next);
    if (next == Keys.end()) return previous.Color;
    return Lerp(previous.Color, next->Color, InverseLerp(previous.Time, next->Time, time));
}

}  // namespace engine
