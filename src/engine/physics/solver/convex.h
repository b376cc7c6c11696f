#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace engine::physics {

// Two cores this close are in contact as the solver sees it: it keeps a skin of half as much around each polygon.
inline constexpr float kTouchGap = 0.02f;

// One convex piece of a collider: a circle (one vertex), a segment (two) or a counter-clockwise polygon.
struct Convex {
    static constexpr int kMaxVertices = 8;

    std::array<Vec2, kMaxVertices> Vertices{};
    int Count = 0;
    float Radius = 0.0f;
    // How much smaller on each side the piece's core is: the part that collides. Rays and points see the whole.
    float Inset = 0.0f;

    static Convex Circle(Vec2 center, float radius);
    static Convex Of(std::span<const Vec2> vertices);

    bool IsCircle() const { return Count == 1; }
    bool IsPolygon() const { return Count > 2; }
    Vec2 Edge(int index) const { return Vertices[(index + 1) % Count] - Vertices[index]; }
    Vec2 Normal(int index) const { return Normalized(-Perpendicular(Edge(index))); }

    // `pose` may only turn and move it.
    Convex Moved(const Affine& pose) const;
    Convex Core() const;
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
};

// The area of one or more pieces with its first and second moments about a point.
struct AreaMoments {
    float Area = 0.0f;
    Vec2 First{};
    float Second = 0.0f;

    void Add(const Convex& piece, Vec2 about);
};

struct Gap {
    // Negative or zero where they overlap.
    float Distance = 0.0f;
    // On the second piece, and out of it. There is no normal where they overlap deeply.
    Vec2 Point{};
    Vec2 Normal{};
};

Gap MeasureGap(const Convex& from, const Convex& to);

// Where something that travels along a unit direction first meets a piece. Distance is then the way travelled.
std::optional<Gap> CastRay(Vec2 origin, Vec2 direction, float distance, const Convex& piece);
std::optional<Gap> CastConvex(const Convex& moving, Vec2 direction, float distance, const Convex& piece);

}  // namespace engine::physics
