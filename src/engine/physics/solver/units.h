#pragma once

#include <string_view>

#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace engine {
class Component;
}

// Box2D aborts on bad input, and a NaN spreads to whatever it touches. These are the limits that keep both away.
namespace engine::physics {

inline constexpr float kMinSize = 0.01f;
inline constexpr float kWorldLimit = 1e6f;
// How far a shape, an anchor or a centre of mass may lie from its body's origin: longer levers overflow the solver.
inline constexpr float kMaxReach = 1e3f;
inline constexpr float kMaxStrength = 1e9f;
// The solver moves nothing faster than this anyway. Units and degrees a second.
inline constexpr float kMaxSpeed = 200.0f;
inline constexpr float kMaxSpin = 9000.0f;

inline b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

// False for NaN as well.
inline bool IsInWorld(Vec2 point) { return std::abs(point.x) <= kWorldLimit && std::abs(point.y) <= kWorldLimit; }

// Into [0, limit]; NaN counts as 0.
inline float Positive(float value, float limit) { return value > 0.0f ? std::min(value, limit) : 0.0f; }
// Into [-limit, limit]; NaN counts as 0.
inline float Limited(float value, float limit) { return std::isnan(value) ? 0.0f : Clamp(value, -limit, limit); }
inline Vec2 Limited(Vec2 v, float length) {
    // Squaring a huge vector would overflow, so each axis is cut first.
    constexpr float kLargestSquarable = 1e18f;
    return ClampLength({Limited(v.x, kLargestSquarable), Limited(v.y, kLargestSquarable)}, length);
}

void LogRefusal(const Component& component, std::string_view what);

template <typename T>
bool Accept(const Component& component, std::string_view what, T value) {
    if (!IsFinite(value)) LogRefusal(component, what);
    return IsFinite(value);
}

// True when the field took a new value.
template <typename T>
bool Assign(const Component& component, std::string_view what, T& field, T value) {
    if (value == field || !Accept(component, what, value)) return false;
    field = value;
    return true;
}

// The map from the world to a body at that pose.
inline Affine WorldToPose(Vec2 position, float degrees) {
    return Affine::From(position, degrees, Vec2(1.0f)).Inverse();
}

// Whether two maps differ by no more than rounding.
inline bool IsSameMap(const Affine& a, const Affine& b) {
    constexpr float kTolerance = 1e-4f;
    return LengthSquared(a.X - b.X) + LengthSquared(a.Y - b.Y) + LengthSquared(a.Origin - b.Origin) <
           kTolerance * kTolerance;
}

}  // namespace engine::physics
