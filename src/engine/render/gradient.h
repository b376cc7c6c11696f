#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

// Colours given by keys in order of time, blended in between and flat beyond both ends.
struct Gradient {
    struct Key {
        float Time = 0.0f;
        engine::Color Color;
    };

    std::vector<Key> Keys;

    static Gradient Between(Color start, Color end) { return {{{0.0f, start}, {1.0f, end}}}; }
    // White, and fading to nothing from `start` to 1.
    static Gradient FadeOut(float start = 0.0f) { return {{{start, kWhite}, {1.0f, kWhite.WithAlpha(0.0f)}}}; }

    bool IsEmpty() const { return Keys.empty(); }
    // White without keys.
    Color Evaluate(float time) const;
};

}  // namespace engine
