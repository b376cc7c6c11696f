#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine::ui {

// Points of a rectangle, for anchors, pivots and alignments.
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kMiddleLeft{0.0f, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kMiddleRight{1.0f, 0.5f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};

// Also the index into a Vec2.
enum Axis { kHorizontal, kVertical };

struct Insets {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + Vec2(Left, Bottom), rect.Max - Vec2(Right, Top)}; }
};

// The rectangle of an interface object, in canvas units, y up. Two anchors mark a part of the parent's rectangle; the
// box is that part's size plus SizeDelta. It turns and scales about its pivot with its object's local angle and scale;
// the object's own position plays no part. An object without a box hands its parent's on to its children.
class Box : public Component {
public:
    Box() { WatchObject(true); }

    // Of the pivot, from the matching point between the anchors.
    Vec2 AnchoredPosition{};

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Keep the anchors.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    // Puts its two edges on that axis at these distances inside the anchors.
    void SetMargins(Axis axis, float low, float high);

    // Both anchors and the pivot at one point, such as kTopLeft.
    Box& Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Over the whole parent.
    Box& Stretch(Insets margins = {});

    Ref<Box> ParentBox() const;
    // Its own space has the pivot at the origin.
    Rect LocalRect() const { return RectOfSize(Size()); }
    Affine LocalToParent() const;
    Affine LocalToScreen() const;
    Rect BoundsInParent() const { return LocalToParent().Bounds(LocalRect()); }
    // In pixels, regardless of clipping.
    Rect ScreenRect() const { return LocalToScreen().Bounds(LocalRect()); }
    // Nothing while it is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // For walks down the tree, which know the parent's LocalRect already.
    Rect LocalRectIn(const Rect& parent) const;
    Affine LocalToParentIn(const Rect& parent) const;

protected:
    void OnEnable() override;
    void OnObjectChanged(ObjectChange change) override;

private:
    Rect RectOfSize(Vec2 size) const { return {-_pivot * size, (1.0f - _pivot) * size}; }
    Rect ParentRect() const;

    Vec2 _anchorMin = kCenter;
    Vec2 _anchorMax = kCenter;
    Vec2 _pivot = kCenter;
    Vec2 _sizeDelta{100.0f, 100.0f};
    Vec2 _scaleLaidOut{1.0f, 1.0f};
};

// Base of the components that need a Box on their object. It adds one when there is none.
class Element : public Component {
public:
    ui::Box& Box() const;

protected:
    void OnCreate() override { Box(); }

private:
    mutable Ref<ui::Box> _box;
};

}  // namespace engine::ui
