/*
 * Keeps the pairs of shapes that touch and tells the objects on both sides when a touch begins,
 * goes on and ends. A step fills the list through FindOrAdd; Settle then drops what is over and
 * notes which pairs still have links, and Announce sends the hooks from that. A pair that ends
 * leaves the lookup at once but keeps its slot until the next Settle, so a hook that ends touches
 * does not shift the entries Announce is walking.
 */
#include "engine/physics/solver/touch_list.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/solver/body.h"
#include "engine/physics/solver/shape.h"

namespace engine::physics {
namespace {

constexpr std::array kContactHooks{&Component::OnContactBegin, &Component::OnContactStay, &Component::OnContactEnd};
constexpr std::array kTriggerHooks{&Component::OnTriggerBegin, &Component::OnTriggerStay, &Component::OnTriggerEnd};

// A shape has no owner once it has left the world, nor between a change of body and the next sync.
Ref<RigidBody> BodyOf(const Shape& shape) {
    return shape.Owner() ? Ref(shape.Owner()->Component) : shape.Collider.AttachedBody();
}

template <typename Hook, typename Argument>
void SendToShape(const Shape& shape, Hook hook, const Argument& argument) {
    SceneObject& own = shape.Collider.Object();
    // Both receivers are picked before the first hook runs, as that hook may change the body; the
    // carrier's destruction mark is read only afterwards.
    const Ref<RigidBody> body = BodyOf(shape);
    SceneObject& carrier = body ? body->Object() : own;
    if (!own.IsMarkedForDestruction()) own.Send(hook, argument);
    if (&carrier != &own && !carrier.IsMarkedForDestruction()) carrier.Send(hook, argument);
}

Contact ContactSeenFrom(const Touch& touch, int side) {
    const Shape& other = *touch.Shapes[1 - side];
    // Velocity and normals are stored as side 0 sees them, so a normal of (0, 1) reaches side 1 as
    // (0, -1).
    const float sign = side == 0 ? 1.0f : -1.0f;
    Contact contact{.OwnCollider = touch.Shapes[side]->Collider,
                    .OtherCollider = other.Collider,
                    .OtherBody = BodyOf(other),
                    .RelativeVelocity = touch.RelativeVelocity * sign,
                    .PointCount = touch.IsOver ? 0 : touch.PointCount,
                    .Points = touch.Points};
    for (ContactPoint& point : contact.Points) point.Normal *= sign;
    return contact;
}

}  // namespace

std::uint64_t TouchList::KeyOf(const Shape& a, const Shape& b) {
    // The smaller id takes the upper half, so either order gives one key: 7 and 3 become 3 << 32 |
    // 7.
    return std::uint64_t{std::min(a.Id(), b.Id())} << 32U | std::max(a.Id(), b.Id());
}

Touch* TouchList::Find(const Shape& a, const Shape& b) {
    const auto found = _places.find(KeyOf(a, b));
    return found == _places.end() ? nullptr : &_touches[found->second];
}

Touch& TouchList::FindOrAdd(Shape& a, Shape& b) {
    const auto [place, isNew] = _places.try_emplace(KeyOf(a, b), _touches.size());
    if (isNew) {
        // Growth may move the list, which leaves references from earlier calls dangling.
        _touches.push_back({.Shapes = {&a, &b}});
        ++a._touchCount;
        ++b._touchCount;
    }
    return _touches[place->second];
}

void TouchList::Announce() {
    for (Touch& touch : _touches) {
        const bool isFresh = std::exchange(touch.IsFresh, false);
        // IsOver is read again for each side, since the first side's hook may end the touch. A
        // fresh touch that has already lost its links still gets Begin, and its End right after.
        for (int side = 0; side < 2 && isFresh && !touch.IsOver; ++side) {
            if (!std::exchange(touch.HasBegun[side], true)) {
                Tell(touch, side, Phase::Begin);
            } else if (touch.GoesOn) {
                Tell(touch, side, Phase::Stay);
            }
        }
        if (touch.GoesOn || touch.IsOver) continue;
        // Ended before the hooks run, so that a Withdraw from one of them skips it and the counts
        // drop only once.
        End(touch);
        AnnounceEnd(touch);
    }
}

void TouchList::End(Touch& touch) {
    touch.IsOver = true;
    _places.erase(KeyOf(*touch.Shapes[0], *touch.Shapes[1]));
    for (Shape* shape : touch.Shapes) --shape->_touchCount;
}

std::vector<Touch> TouchList::Withdraw(const Shape& shape) {
    std::vector<Touch> ended;
    // The count reaches zero with the shape's last touch, which cuts the walk short.
    for (auto touch = _touches.begin(); touch != _touches.end() && shape._touchCount > 0; ++touch) {
        if (touch->IsOver || (touch->Shapes[0] != &shape && touch->Shapes[1] != &shape)) continue;
        End(*touch);
        ended.push_back(*touch);
    }
    return ended;
}

void TouchList::AnnounceEnd(const Touch& touch) const {
    for (int side = 0; side < 2; ++side) {
        if (touch.HasBegun[side]) Tell(touch, side, Phase::End);
    }
}

void TouchList::Tell(const Touch& touch, int side, Phase phase) const {
    // The phase is the index into the hook tables, so both must keep the same order.
    const auto hook = static_cast<std::size_t>(phase);
    if (_kind == Kind::Contacts) {
        SendToShape(*touch.Shapes[side], kContactHooks[hook], ContactSeenFrom(touch, side));
    } else {
        SendToShape(*touch.Shapes[side], kTriggerHooks[hook], Ref(touch.Shapes[1 - side]->Collider));
    }
}

void TouchList::Settle() {
    // Backwards, so that the last entry, which fills the gap, has already been settled and is not
    // over. When the last entry itself goes, there is no place to rewrite.
    for (std::size_t i = _touches.size(); i-- > 0;) {
        Touch& touch = _touches[i];
        touch.GoesOn = touch.Links > 0;
        if (!touch.IsOver) continue;
        touch = _touches.back();
        _touches.pop_back();
        if (i < _touches.size()) _places[KeyOf(*touch.Shapes[0], *touch.Shapes[1])] = i;
    }
}

}  // namespace engine::physics
