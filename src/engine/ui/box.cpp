/*
 * Works out the rectangle and transform of a UI box from its anchors, size delta and pivot and the
 * rectangle of the nearest box above. Sizes and transforms are computed on each call, climbing the
 * parents as far as needed; a canvas on the object ends the climb. Changed anchors or size deltas
 * mark the layout dirty, while AnchoredPosition is written directly.
 */
#include "engine/ui/box.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine::ui {

void Box::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    MarkLayoutDirty();
}

void Box::SetSizeDelta(Vec2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta) MarkLayoutDirty();
}

Vec2 Box::Size() const {
    if (const Ref<Canvas> canvas = Get<Canvas>()) {
        return canvas->Mode == CanvasMode::World ? _sizeDelta : canvas->ScreenSizeInUnits();
    }
    // With both anchors at one point the delta is the size itself, and no parent has to be asked.
    return _anchorMin == _anchorMax ? _sizeDelta : LocalRectIn(ParentRect()).Size();
}

void Box::SetSize(Vec2 size) {
    SetSize(kHorizontal, size.x);
    SetSize(kVertical, size.y);
}

void Box::SetSize(Axis axis, float size) {
    const float span = _anchorMax[axis] - _anchorMin[axis];
    Vec2 delta = _sizeDelta;
    // The reverse of LocalRectIn: with anchors spanning half of a parent 200 wide, a size of 80
    // needs a delta of 80 - 100 = -20.
    delta[axis] = span == 0.0f ? size : size - span * ParentRect().Size()[axis];
    SetSizeDelta(delta);
}

void Box::SetMargins(Axis axis, float low, float high) {
    Vec2 delta = _sizeDelta;
    delta[axis] = -low - high;
    SetSizeDelta(delta);
    // Depends on the pivot at the time of the call. Margins of 10 and 20 give a delta of -30 and,
    // with the pivot at 0.5, a position of -5: the middle moves towards the smaller margin.
    AnchoredPosition[axis] = LerpUnclamped(low, -high, _pivot[axis]);
}

Box& Box::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetSizeDelta(size);
    AnchoredPosition = position;
    return *this;
}

Box& Box::Stretch(Insets margins) {
    SetAnchors(kBottomLeft, kTopRight);
    SetMargins(kHorizontal, margins.Left, margins.Right);
    SetMargins(kVertical, margins.Bottom, margins.Top);
    return *this;
}

Ref<Box> Box::ParentBox() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->GetInParent<Box>() : nullptr;
}

Rect Box::ParentRect() const {
    const Ref<Box> parent = ParentBox();
    return parent ? parent->LocalRect() : Rect{};
}

Rect Box::LocalRectIn(const Rect& parent) const {
    return RectOfSize((_anchorMax - _anchorMin) * parent.Size() + _sizeDelta);
}

Affine Box::LocalToParentIn(const Rect& parent) const {
    // The pivot also picks the point between the anchors: for 0.25 to 0.75 and a pivot of 0.5 that
    // is 0.5, or 100 in a parent that starts at 0 and is 200 wide. The object's own local position
    // plays no part.
    const Vec2 anchor = parent.Min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    return Affine::From(anchor + AnchoredPosition, Object().LocalAngle(), Object().LocalScale());
}

Affine Box::LocalToParent() const { return LocalToParentIn(ParentRect()); }

Affine Box::LocalToScreen() const {
    if (const Ref<Canvas> canvas = Get<Canvas>()) return canvas->LocalToScreen();
    const Ref<Box> parent = ParentBox();
    return parent ? parent->LocalToScreen() * LocalToParent() : LocalToParent();
}

std::optional<Vec2> Box::ScreenToLocal(Vec2 screenPoint) const {
    const Affine toScreen = LocalToScreen();
    // A scale of zero flattens the box and leaves nothing to invert, so ContainsScreenPoint
    // answers false for it.
    if (toScreen.Determinant() == 0.0f) return std::nullopt;
    return toScreen.Inverse().Point(screenPoint);
}

bool Box::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

void Box::OnEnable() { MarkLayoutDirty(); }

void Box::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Children || change == ObjectChange::Parent) MarkLayoutDirty();
    if (change != ObjectChange::Pose) return;

    // Icons pulse for ever, so a new scale counts only where a layout looks at it.
    const Vec2 scale = Object().LocalScale();
    const Ref<SceneObject> parent = Object().Parent();
    // The exchange stands first so that the scale is recorded even without a parent. A mere move
    // or turn ends here.
    if (std::exchange(_scaleLaidOut, scale) == scale || !parent) return;
    if (const Ref<StackLayout> stack = parent->Get<StackLayout>(); stack && stack->UsesItemScale) MarkLayoutDirty();
}

Box& Element::Box() const {
    // The first call may add a Box to the object, even through this const getter; later calls
    // reuse it.
    if (!_box) _box = Object().GetOrAdd<ui::Box>();
    return *_box;
}

}  // namespace engine::ui
