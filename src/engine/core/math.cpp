/*
 * The larger pieces of the maths library: easing, rounding and wrapping of scalars, then vectors,
 * then affine maps. They build on one another: angles are wrapped by Repeat, DirectionOf wraps
 * before it looks for right angles, and rotations and maps take their axes from DirectionOf, so
 * exactness there carries through.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {

// The tolerance scales with the larger value: 0.001 at 1000, but nothing at zero, so only zero
// itself approximates zero.
bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    return std::abs(a - b) <= kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test matters for a negative step, which moves away from the target: without it,
    // equal points would divide by zero.
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) * (maxStep / distance);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    constexpr float kMinSmoothTime = 1e-4f;
    const float omega = 2.0f / std::max(smoothTime, kMinSmoothTime);
    // The spring's exact solution, not an approximation by small steps, so it stays stable over
    // long frames. From offset 1 at rest, with smoothTime 1 and deltaTime 1, omega is 2 and the
    // remaining offset is 3 * exp(-2), about 0.41.
    const float decay = std::exp(-omega * deltaTime);
    const Vec2 offset = current - target;
    const Vec2 drift = (velocity + omega * offset) * deltaTime;
    const Vec2 remaining = (offset + drift) * decay;
    // A negative product means the step crossed the target, so it stops there and drops its
    // velocity.
    if (Dot(offset, remaining) < 0.0f) {
        velocity = {};
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + remaining;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    Vec2 state{velocity, 0.0f};
    const Vec2 result = SmoothDamp(Vec2{current, 0.0f}, Vec2{target, 0.0f}, state, smoothTime, deltaTime);
    velocity = state.x;
    return result.x;
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as double because float cannot hold the largest int: it would round up to
    // 2147483648, and casting that is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(RoundHalfEven(value), Limits::min(), Limits::max()));
}

float SnapToGrid(float value, float step, float offset) {
    return step == 0.0f ? value : RoundHalfEven((value - offset) / step) * step + offset;
}

Vec2 SnapToGrid(Vec2 point, Vec2 cell, Vec2 offset) {
    return {SnapToGrid(point.x, cell.x, offset.x), SnapToGrid(point.y, cell.y, offset.y)};
}

float Repeat(float value, float length) {
    // Flooring makes negatives wrap upwards: -30 with length 360 gives 330. A zero length yields
    // NaN, which fails the test below and returns 0.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value on the length itself.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

// With length 3, a value of 4 gives 3 - |4 - 3| = 2, already on its way back.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2.0f * length) - length); }

float WrapAngle180(float degrees) {
    // Angles already in range come back unchanged, free of rounding from Repeat.
    if (degrees > -180.0f && degrees <= 180.0f) return degrees;
    const float wrapped = WrapAngle360(degrees);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

Vec2 Normalized(Vec2 v) {
    constexpr float kMinLength = 1e-5f;
    const float length = Length(v);
    return length > kMinLength ? v / length : Vec2{};
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec2 DirectionOf(float degrees) {
    const float angle = WrapAngle180(degrees);
    // In float, the cosine of 90 degrees comes out as a tiny non-zero number, hence the constants.
    if (angle == 0.0f) return kRight;
    if (angle == 90.0f) return kUp;
    if (angle == 180.0f) return kLeft;
    if (angle == -90.0f) return kDown;
    return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
}

Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 right = DirectionOf(degrees);
    return right * v.x + Perpendicular(right) * v.y;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = DirectionOf(degrees);
    return {right * scale.x, Perpendicular(right) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values keep the axes' contributions from cancelling: a 4 by 2 rectangle turned by
    // 90 degrees gets bounds of 2 by 4.
    return Rect::Around(Point(rect.Center()), glm::abs(X) * size.x + glm::abs(Y) * size.y);
}

Affine Affine::Inverse() const {
    constexpr float kMinDeterminant = 1e-20f;
    const float determinant = Determinant();
    Affine inverse;
    if (std::abs(determinant) > kMinDeterminant) {
        inverse.X = Vec2{Y.y, -X.y} / determinant;
        inverse.Y = Vec2{-Y.x, X.x} / determinant;
    }
    // Must follow the axes, since Vector uses them. With scale 2 and origin {4, 6}, the inverse
    // has scale 0.5 and origin {-2, -3}.
    inverse.Origin = -inverse.Vector(Origin);
    return inverse;
}

}  // namespace engine
