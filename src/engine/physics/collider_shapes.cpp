/*
 * Turns each kind of collider into the convex pieces that the solver works with. A setter calls
 * Reshape only once its new value has been taken; BuildPieces then receives the map to apply and
 * appends its pieces to the caller's list. Boxes and capsules share one frame that copes with
 * mirrored, sheared or collapsed scales, while polygons and edges map their points one by one.
 */
#include "engine/physics/collider.h"
#include "engine/physics/solver/convex.h"
#include "engine/physics/solver/polygon_split.h"
#include "engine/physics/solver/units.h"

namespace engine {
namespace {

using physics::Assign;
using physics::Convex;
using physics::kMinSize;

// The solver's skins make neighbours on a grid press on each other: a loose wall then bursts, and no block falls
// through a gap of its own width.
constexpr float kBoxInset = 0.0125f;

// A box as its centre and half of each side, counter-clockwise, whatever the scale did to it.
struct BoxFrame {
    Vec2 center;
    Vec2 halfX;
    Vec2 halfY;

    // The sign of the sine turns `up` round when the map mirrors, which keeps the corners
    // counter-clockwise. A unit box scaled by (-2, 1) has right (-1, 0) and up (0, 1), so a sine
    // of -1; up becomes (0, -1), and the halves (-1, 0) and (0, -0.5) have a cross product of
    // +0.5.
    BoxFrame(const Affine& map, Vec2 size) : center(map.Origin) {
        // Below this sine a sheared box is squared up, as it has all but collapsed to a line.
        constexpr float kMinSine = 0.25f;
        const Vec2 x = map.X * size.x;
        const Vec2 y = map.Y * size.y;
        Vec2 right = Normalized(x);
        Vec2 up = Normalized(y);
        // A collapsed x side takes its direction from y, and with both collapsed the box lies
        // along the world's axes.
        if (right == Vec2{}) right = up == Vec2{} ? kRight : -Perpendicular(up);
        const float sine = Cross(right, up);
        // A collapsed y side has a sine of 0, so it gets its direction here too.
        up = std::abs(sine) < kMinSine ? Perpendicular(right) : up * Sign(sine);
        halfX = right * (0.5f * std::max(Length(x), kMinSize));
        halfY = up * (0.5f * std::max(Length(y), kMinSize));
    }

    Convex Piece() const {
        return Convex::Of(
            std::array{center - halfX - halfY, center + halfX - halfY, center + halfX + halfY, center - halfX + halfY});
    }
    // Area over the longer side, which also holds for a sheared box. Halves of 2 and 0.5 at right
    // angles give 2 * 1 / 2 = 1, the full shorter side.
    float SmallestWidth() const { return 2.0f * Cross(halfX, halfY) / std::max(Length(halfX), Length(halfY)); }
};

bool AcceptPoints(const Collider& collider, const std::vector<Vec2>& points) {
    return std::ranges::all_of(points, [&](Vec2 point) { return physics::Accept(collider, "point", point); });
}

}  // namespace

// A constructor has no object to name in a refusal; an impossible shape is refused when it is built.
BoxCollider::BoxCollider(Vec2 size, Vec2 offset) : Collider(offset), _size(size) {}

void BoxCollider::SetSize(Vec2 size) {
    if (Assign(*this, "size", _size, size)) Reshape();
}

void BoxCollider::BuildPieces(const Affine& map, std::vector<Convex>& pieces) const {
    const BoxFrame frame(map, _size);
    Convex& box = pieces.emplace_back(frame.Piece());
    // Both sides give up the inset, so half of what the width has beyond kMinSize is the most that
    // a thin box can spare.
    box.Inset = physics::Positive(0.5f * (frame.SmallestWidth() - kMinSize), kBoxInset);
}

CircleCollider::CircleCollider(float radius, Vec2 offset) : Collider(offset), _radius(radius) {}

void CircleCollider::SetRadius(float radius) {
    if (Assign(*this, "radius", _radius, radius)) Reshape();
}

void CircleCollider::BuildPieces(const Affine& map, std::vector<Convex>& pieces) const {
    // A circle stays a circle under an uneven scale, and the longer axis decides: radius 0.5
    // scaled by (2, 1) becomes 1.
    const float radius = std::abs(_radius) * std::max(Length(map.X), Length(map.Y));
    pieces.push_back(Convex::Circle(map.Origin, std::max(radius, 0.5f * kMinSize)));
}

CapsuleCollider::CapsuleCollider(Vec2 size, Vec2 offset) : Collider(offset), _size(size) {}

void CapsuleCollider::SetSize(Vec2 size) {
    if (Assign(*this, "size", _size, size)) Reshape();
}

void CapsuleCollider::BuildPieces(const Affine& map, std::vector<Convex>& pieces) const {
    BoxFrame middle(map, _size);
    const bool isUpright = Length(middle.halfY) >= Length(middle.halfX);
    Vec2& axis = isUpright ? middle.halfY : middle.halfX;
    const float radius = Length(isUpright ? middle.halfX : middle.halfY);
    // `axis` refers into `middle`, so this also shortens the box that Piece() gives below. A size
    // of (1, 3) has radius 0.5 and its half height goes from 1.5 to 1: circles at 1 above and
    // below the centre, with a box 1 by 2 between them.
    axis -= Normalized(axis) * radius;
    pieces.push_back(Convex::Circle(middle.center + axis, radius));
    // As wide as it is long, or nearly: the first circle is the whole shape, and a box here would
    // have almost no length.
    if (Length(axis) < kMinSize) return;
    pieces.push_back(Convex::Circle(middle.center - axis, radius));
    pieces.push_back(middle.Piece());
}

PolygonCollider::PolygonCollider(Path path) {
    if (!path.empty()) _paths.push_back(std::move(path));
}

void PolygonCollider::SetPaths(std::vector<Path> paths) {
    const auto accept = [this](const Path& path) { return AcceptPoints(*this, path); };
    // One refused point in any path leaves all the old paths in place.
    if (paths == _paths || !std::ranges::all_of(paths, accept)) return;
    _paths = std::move(paths);
    Reshape();
}

void PolygonCollider::BuildPieces(const Affine& map, std::vector<Convex>& pieces) const {
    // Each outline is a copy, so mapping its points leaves _paths in local space for the next
    // build.
    for (Path outline : _paths) {
        for (Vec2& point : outline) point = map.Point(point);
        // Outlines are judged one by one: the others still give their pieces when one is refused.
        if (std::ranges::all_of(outline, physics::IsInWorld)) {
            physics::SplitPolygon(std::move(outline), pieces);
        } else {
            physics::LogRefusal(*this, "shape");
        }
    }
}

EdgeCollider::EdgeCollider(std::vector<Vec2> points) : _points(std::move(points)) {}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    if (points == _points || !AcceptPoints(*this, points)) return;
    _points = std::move(points);
    Reshape();
}

void EdgeCollider::BuildPieces(const Affine& map, std::vector<Convex>& pieces) const {
    if (_points.empty()) return;
    Vec2 start = map.Point(_points.front());
    for (const Vec2& point : _points) {
        const Vec2 end = map.Point(point);
        // The first point meets itself here and is skipped. `start` stays put on a skip, so short
        // steps add up: points at 0, 0.6 and 1.2 times kMinSize along a line give one segment,
        // from 0 to 1.2.
        if (Distance(start, end) < kMinSize) continue;
        pieces.push_back(Convex::Of(std::array{start, end}));
        start = end;
    }
}

}  // namespace engine
