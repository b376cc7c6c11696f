#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class BoxCollider;
}

// Gives its object one polygon around a set of boxes. The corners are taken in world space as they are, so the object
// should sit at the origin.
class BoxColliderToPolygon : public Component {
public:
    using Boxes = std::vector<Ref<engine::BoxCollider>>;

    // Their convex hull.
    void GeneratePolygonFromBoxes(const Boxes& boxColliders);
    // The upright rectangle around them.
    void GenerateSimplePolygonFromBoxes(const Boxes& boxColliders);

    static void AddBoxPoints(std::vector<Vec2>& points, const engine::BoxCollider& box);
    // The convex hull, clockwise from the leftmost point, which is repeated at the end.
    static std::vector<Vec2> SimplifyPoints(const std::vector<Vec2>& points);
    static float CrossProduct(Vec2 a, Vec2 b, Vec2 c) { return engine::Cross(b - a, c - a); }
};

// Outlines all the boxes of a composite object on its first frame.
class MainBlock : public Component {
public:
    BoxColliderToPolygon::Boxes boxColliders;

    void GeneratePolygon();

    void OnStart() override;
};
