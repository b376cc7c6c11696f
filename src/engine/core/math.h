#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Angles are degrees, counter-clockwise, everywhere outside the wrappers of libraries.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr Vec2 kRight{1.0f, 0.0f};
inline constexpr Vec2 kLeft{-1.0f, 0.0f};
inline constexpr Vec2 kUp{0.0f, 1.0f};
inline constexpr Vec2 kDown{0.0f, -1.0f};

// Unlike std::clamp, defined when the limits cross: the lower one is tested first.
template <typename T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

template <typename T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);

// A critically damped spring that never overshoots. `velocity` is its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

inline float RoundHalfEven(float value) { return std::nearbyint(value); }
// Halves go to the even number. Saturates, and gives 0 for NaN.
int RoundToInt(float value);

// The nearest of offset + n * step, halves going to the even n. A step of zero leaves the value alone.
float SnapToGrid(float value, float step, float offset = 0.0f);
Vec2 SnapToGrid(Vec2 point, Vec2 cell, Vec2 offset = {});

// Into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
// Into [0, 360).
inline float WrapAngle360(float degrees) { return Repeat(degrees, 360.0f); }
// Into (-180, 180].
float WrapAngle180(float degrees);
// The shortest turn from one angle to another.
inline float DeltaAngle(float from, float to) { return WrapAngle180(to - from); }
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxStep) {
    return MoveTowards(current, current + DeltaAngle(current, target), maxStep);
}
// The nearest of 0, 90, 180 and 270.
inline float SnapToRightAngle(float degrees) { return WrapAngle360(SnapToGrid(WrapAngle360(degrees), 90.0f)); }

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
// A quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
// The zero vector for one too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
inline Vec2 Reflect(Vec2 v, Vec2 normal) { return v - 2.0f * Dot(v, normal) * normal; }
// The unit vector at an angle; exact at right angles, so that grids stay grids.
Vec2 DirectionOf(float degrees);
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * kRadToDeg; }
inline float SignedAngle(Vec2 from, Vec2 to) { return std::atan2(Cross(from, to), Dot(from, to)) * kRadToDeg; }
Vec2 Rotated(Vec2 v, float degrees);

inline bool IsFinite(float value) { return std::isfinite(value); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// An axis-aligned rectangle; its edges belong to it.
struct Rect {
    Vec2 Min{};
    Vec2 Max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Center() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y;
    }
    Vec2 ClosestPoint(Vec2 p) const { return glm::min(glm::max(p, Min), Max); }
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    bool operator==(const Rect&) const = default;
};

// A 2D affine map, kept as the images of the two axes and of the origin.
struct Affine {
    Vec2 X{1.0f, 0.0f};
    Vec2 Y{0.0f, 1.0f};
    Vec2 Origin{};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + Origin; }
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return Cross(X, Y); }
    // A map flattened by a zero scale has no inverse: the result then only undoes the translation.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
