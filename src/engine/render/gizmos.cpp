/*
 * Every shape here is broken down into calls to Line, which stores strokes in a shared Sketch, and
 * only while Collect has it open. Collect opens the sketch, outlines the enabled colliders, lets
 * components add their own drawings, then hands over the strokes and closes it.
 */
#include "engine/render/gizmos.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace engine::Gizmos {
namespace {

constexpr int kCircleSegments = 32;
constexpr int kMaxDashes = 1000;
constexpr Color kSolidColor = kGreen;
constexpr Color kTriggerColor = kCyan.WithAlpha(0.6f);

struct Sketch {
    std::vector<Stroke> strokes;
    // Strokes made at any other time would pile up unseen.
    bool isCollecting = false;
};

Vec2 RimPoint(Vec2 center, float radius, int segment) {
    // Segments are 11.25 degrees apart. Segment 32 is back at 360 degrees, which closes the
    // circle.
    return center + radius * DirectionOf(360.0f * static_cast<float>(segment) / kCircleSegments);
}

void Outline(const Collider& collider) {
    for (const std::vector<Vec2>& points : collider.Outlines()) {
        // Starting at 1 makes outlines of fewer than two points draw nothing. The last point is
        // not joined to the first, so a closed outline must repeat its first point.
        for (std::size_t i = 1; i < points.size(); ++i) {
            Line(points[i - 1], points[i], collider.IsTrigger() ? kTriggerColor : kSolidColor);
        }
    }
}

}  // namespace

void Line(Vec2 from, Vec2 to, Color color) {
    if (auto& sketch = State<Sketch>(); sketch.isCollecting) sketch.strokes.push_back({from, to, color});
}

void DashedLine(Vec2 from, Vec2 to, float dash, float gap, Color color) {
    const float length = Distance(from, to);
    // A length of 10 with dash 2 and gap 1 gives 4 dashes, starting at 0, 3, 6 and 9. A length of
    // zero gives none, so the loop does not divide by it. The cap bounds the strokes when dashes
    // are tiny.
    const int count = std::min(RoundToInt(std::ceil(length / (dash + gap))), kMaxDashes);
    for (int i = 0; i < count; ++i) {
        const float start = static_cast<float>(i) * (dash + gap);
        Line(Lerp(from, to, start / length), Lerp(from, to, (start + dash) / length), color);
    }
}

void WireCircle(Vec2 center, float radius, Color color) {
    for (int i = 0; i < kCircleSegments; ++i) Line(RimPoint(center, radius, i), RimPoint(center, radius, i + 1), color);
}

void Disc(Vec2 center, float radius, Color color) {
    WireCircle(center, radius, color);
    for (int i = 0; i < kCircleSegments; ++i) Line(center, RimPoint(center, radius, i), color);
}

void WireBox(Vec2 center, Vec2 size, Color color) {
    const Rect box = Rect::Around(center, size);
    // Joining two opposite corners to both Min and Max gives the four sides.
    for (const Vec2& corner : {Vec2(box.Min.x, box.Max.y), Vec2(box.Max.x, box.Min.y)}) {
        Line(box.Min, corner, color);
        Line(corner, box.Max, color);
    }
}

void Cross(Vec2 center, float halfLength, Color color) {
    for (const Vec2& axis : {kRight, kUp}) Line(center - axis * halfLength, center + axis * halfLength, color);
}

std::vector<Stroke> Collect() {
    auto& sketch = State<Sketch>();
    sketch.isCollecting = true;
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        if (collider->IsEnabled()) Outline(*collider);
    }
    for (const Ref<SceneObject>& object : Scene::Current().Objects()) {
        if (object) object->Send(&Component::OnDrawGizmos);
    }
    // Resets the sketch as it takes the strokes, so collecting stops and the next call starts
    // empty.
    return std::exchange(sketch, {}).strokes;
}

}  // namespace engine::Gizmos
