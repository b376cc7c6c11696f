#pragma once

namespace engine {

// The Back curves overshoot: InBack before it sets off, OutBack before it settles.
enum class Ease { Linear, OutQuad, InOutSine, InBack, OutBack };

// 0 at 0 and 1 at 1; `t` is clamped.
float Eased(Ease ease, float t);

}  // namespace engine
