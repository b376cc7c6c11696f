#pragma once

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/solver/shape.h"
#include "engine/physics/solver/units.h"

namespace engine::physics {

// Finds shapes by place. Triggers are kept apart, so that looking for them costs little where there are few.
class ShapeIndex {
public:
    enum Kinds { kSolids = 1, kTriggers = 2, kBoth = 3 };

    void Update(Shape& shape);
    void Remove(Shape& shape);

    // `visit` gets every shape whose bounds meet the area, and perhaps a few more.
    template <typename Visit>
    void VisitArea(const Rect& area, Kinds kinds, const Visit& visit) const {
        ForEachTree(kinds, visit,
                    [&area](const b2DynamicTree& tree, auto& visitor) { tree.Query(&visitor, BoxOf(area)); });
    }

    template <typename Visit>
    void VisitLine(Vec2 from, Vec2 to, Kinds kinds, const Visit& visit) const {
        // Box2D aborts on a ray without length, and for a short one the box around it is the quicker test.
        constexpr float kShortLine = 2.0f;
        if (LengthSquared(to - from) <= kShortLine * kShortLine) {
            VisitArea({glm::min(from, to), glm::max(from, to)}, kinds, visit);
            return;
        }
        const b2RayCastInput ray{ToSolver(from), ToSolver(to), 1.0f};
        ForEachTree(kinds, visit, [&ray](const b2DynamicTree& tree, auto& visitor) { tree.RayCast(&visitor, ray); });
    }

private:
    template <typename Visit>
    struct Visitor {
        const b2DynamicTree& tree;
        const Visit& visit;

        bool QueryCallback(int proxy) {
            visit(*static_cast<Shape*>(tree.GetUserData(proxy)));
            return true;
        }
        float RayCastCallback(const b2RayCastInput& ray, int proxy) {
            QueryCallback(proxy);
            return ray.maxFraction;
        }
    };

    template <typename Visit, typename Search>
    void ForEachTree(Kinds kinds, const Visit& visit, const Search& search) const {
        for (const Kinds kind : {kSolids, kTriggers}) {
            Visitor<Visit> visitor{kind == kSolids ? _solids : _triggers, visit};
            if (kinds & kind) search(visitor.tree, visitor);
        }
    }

    static b2AABB BoxOf(const Rect& rect) { return {ToSolver(rect.Min), ToSolver(rect.Max)}; }
    b2DynamicTree& TreeOf(const Shape& shape) { return shape.IsTrigger() ? _triggers : _solids; }

    b2DynamicTree _solids;
    b2DynamicTree _triggers;
};

}  // namespace engine::physics
