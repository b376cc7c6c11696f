/*
 * Builds curves from keys and evaluates them by finding the segment around a time and blending its
 * two keys with their slopes.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve{keys};
    for (std::size_t i = 1; i < curve.Keys.size(); ++i) {
        Key& from = curve.Keys[i - 1];
        Key& to = curve.Keys[i];
        // Keys that share a time form a step: they are skipped here, which also avoids a division
        // by zero.
        if (to.Time > from.Time) from.OutSlope = to.InSlope = (to.Value - from.Value) / (to.Time - from.Time);
    }
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::Constant(float value) { return {{{0.0f, value}}}; }

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0.0f;
    // The first key strictly later than `time`, so `span` below is above zero, and of several keys
    // at one time the last wins.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;

    const Key& from = *(next - 1);
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float blend = t * t * (3.0f - 2.0f * t);
    const float bend = t * (1.0f - t) * ((1.0f - t) * from.OutSlope - t * next->InSlope);
    return from.Value + (next->Value - from.Value) * blend + bend * span;
}

}  // namespace engine
