/*
 * Remembers where the object has been and draws a quad for each stretch between neighbouring
 * points. Late in the frame old points are dropped and a new one is noted once the object has
 * moved far enough. Drawing starts from the object's present position, so the ribbon reaches it
 * between two points as well.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/quad.h"

namespace engine {
namespace {

// A cut across the ribbon.
struct Rib {
    Vec2 center;
    Vec2 halfWidth;
    float u;
    Rgba color;
};

}  // namespace

// Starts afresh, so no stretch leads back to where the trail was last enabled.
void TrailRenderer::OnEnable() { _points.assign(1, {Position(), Time::Now()}); }

void TrailRenderer::OnLateFrame() {
    const float now = Time::Now();
    while (!_points.empty() && now - _points.back().time > Seconds) _points.pop_back();
    // The test for emptiness comes first, as an empty deque has no front.
    if (_points.empty() || Distance(_points.front().position, Position()) >= MinPointDistance) {
        _points.push_front({Position(), now});
    }
}

void TrailRenderer::AddQuads(QuadList& quads, const Rect& /*view*/) const {
    float length = 0.0f;
    Vec2 reached = Position();
    // The whole length is needed before the first rib, since curve, gradient and picture go by the
    // fraction of it travelled.
    for (const Point& point : _points) length += Distance(std::exchange(reached, point.position), point.position);

    const Rect uv = Sprite ? Sprite->Uv() : Quad().Uv;
    const auto ribAt = [&](Vec2 center, Vec2 across, float distance) {
        const float t = distance / length;
        const float width = WidthMultiplier * (WidthCurve.IsEmpty() ? 1.0f : WidthCurve.Evaluate(t));
        return Rib{center, across * width * 0.5f, Lerp(uv.Max.x, uv.Min.x, t),
                   Rgba::From(Colors.Evaluate(t)).Premultiplied()};
    };

    // Each stretch has its own two ribs: sharing them would twist the ribbon where a path doubles back.
    float travelled = 0.0f;
    reached = Position();
    for (const Point& point : _points) {
        const float stretch = Distance(reached, point.position);
        // An object standing on its newest point gives such a stretch, which has no direction and
        // would divide by zero. It also keeps ribAt from running with a length of 0.
        if (stretch == 0.0f) continue;
        const Vec2 across = Perpendicular(reached - point.position) / stretch;
        const Rib head = ribAt(reached, across, travelled);
        const Rib tail = ribAt(point.position, across, travelled + stretch);
        quads.Add({.Corners = {tail.center - tail.halfWidth, head.center - head.halfWidth, head.center + head.halfWidth,
                               tail.center + tail.halfWidth},
                   .Uv = {{tail.u, uv.Min.y}, {head.u, uv.Max.y}},
                   .Texture = Sprite ? Sprite->Texture.get() : nullptr,
                   .LeftColor = tail.color,
                   .RightColor = head.color});
        travelled += stretch;
        reached = point.position;
    }
}

}  // namespace engine
