#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A function given by keys in order of time, joined by cubic segments and flat beyond both ends.
struct Curve {
    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;
        float InSlope = 0.0f;
        float OutSlope = 0.0f;
    };

    std::vector<Key> Keys;

    // Straight lines through {time, value} pairs.
    static Curve Linear(std::initializer_list<Key> keys);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Constant(float value);

    bool IsEmpty() const { return Keys.empty(); }
    // 0 without keys.
    float Evaluate(float time) const;
};

}  // namespace engine
