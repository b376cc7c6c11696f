#include "engine/physics/solver/shape_index.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/physics/solver/body.h"

namespace engine::physics {

void ShapeIndex::Update(Shape& shape) {
    if (shape.Pieces().empty()) {
        Remove(shape);
    } else if (shape._proxy == b2_nullNode) {
        shape._proxy = TreeOf(shape).CreateProxy(BoxOf(shape.Bounds()), &shape);
    } else {
        // The tree leaves room ahead of what moves, and so has to file it anew less often.
        const Vec2 travel = shape.Owner() ? shape.Owner()->Velocity() * kPhysicsStepSeconds : Vec2{};
        TreeOf(shape).MoveProxy(shape._proxy, BoxOf(shape.Bounds()), ToSolver(travel));
    }
}

void ShapeIndex::Remove(Shape& shape) {
    if (shape._proxy != b2_nullNode) TreeOf(shape).DestroyProxy(std::exchange(shape._proxy, b2_nullNode));
}

}  // namespace engine::physics
