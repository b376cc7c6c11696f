#pragma once

#include "game/prelude.h"

// The unit vector along `v`, or the fallback when it is too short to have a direction.
inline Vec2 DirectionOr(Vec2 v, Vec2 fallback) {
    const Vec2 unit = engine::Normalized(v);
    return unit == Vec2() ? fallback : unit;
}
