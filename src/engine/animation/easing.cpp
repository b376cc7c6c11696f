/*
 * Bends linear progress into a curve with closed formulas that hold no state.
 */
#include "engine/animation/easing.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// Gives an overshoot of a tenth.
constexpr float kBackStrength = 1.70158f;

float InBack(float t) { return t * t * ((kBackStrength + 1.0f) * t - kBackStrength); }

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0.0f || t >= 1.0f) return Clamp01(t);
    switch (ease) {
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::InBack: return InBack(t);
        // InBack turned end for end: at t = 0.5 InBack gives -0.0877, so this gives 1.0877.
        case Ease::OutBack: return 1.0f - InBack(1.0f - t);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace engine
