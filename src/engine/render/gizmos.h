#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Diagnostic line drawings in world space. Call these from Component::OnDrawGizmos.
namespace engine::Gizmos {

inline constexpr Color kYellow{1.0f, 0.92156863f, 0.015686275f};

void Line(Vec2 from, Vec2 to, Color color);
void DashedLine(Vec2 from, Vec2 to, float dash, float gap, Color color);
void WireCircle(Vec2 center, float radius, Color color);
void Disc(Vec2 center, float radius, Color color);
void WireBox(Vec2 center, Vec2 size, Color color);
// A horizontal and a vertical stroke.
void Cross(Vec2 center, float halfLength, Color color);

struct Stroke {
    Vec2 From;
    Vec2 To;
    engine::Color Color;
};

// The outlines of the colliders, then what the components of all active objects draw in OnDrawGizmos.
std::vector<Stroke> Collect();

}  // namespace engine::Gizmos
