/*
 * Gives game code its view of the shared Clock. Now and Delta switch to physics values while
 * InPhysicsStep is set, so the same code works in and out of a step.
 */
#include "engine/core/time.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/state.h"

namespace engine::Time {

float Now() {
    const auto& clock = State<Clock>();
    return static_cast<float>(clock.InPhysicsStep ? clock.Physics : clock.Game);
}

float Delta() {
    const auto& clock = State<Clock>();
    return clock.InPhysicsStep ? kPhysicsStepSeconds : clock.Delta;
}

float Real() { return static_cast<float>(State<Clock>().Real); }

float RealDelta() { return State<Clock>().RealDelta; }

float DrawInterval() { return State<Clock>().DrawInterval; }

int Frame() { return State<Clock>().Frame; }

float Scale() { return State<Clock>().Scale; }

void SetScale(float scale) {
    constexpr float kMaxScale = 100.0f;
    // NaN fails both comparisons, so it takes isfinite to catch it. A refused value leaves the
    // previous scale in force; 0 and 100 are accepted.
    if (!std::isfinite(scale) || scale < 0.0f || scale > kMaxScale) {
        Log::Error("[Time] Refused the time scale {}", scale);
        return;
    }
    State<Clock>().Scale = scale;
}

}  // namespace engine::Time
