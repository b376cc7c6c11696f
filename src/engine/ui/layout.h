#pragma once

#include <vector>

#include "engine/ui/box.h"

// Layout runs after OnLateFrame, and only in a frame in which a size, a text or a list of children has changed.
namespace engine::ui {

// Call it after changing a field of a layout that is already running.
void MarkLayoutDirty();
// Lays out a box and all below it at once.
void RebuildLayout(Box& box);
// Does at once whatever layout is due, on all canvases.
void UpdateCanvases();

// Base of the components that place their object's active children.
class LayoutGroup : public Element {
public:
    Insets Padding;
    Vec2 Alignment = kTopLeft;

    virtual Vec2 PreferredSize() const = 0;
    virtual void Arrange() = 0;

protected:
    void OnEnable() override { MarkLayoutDirty(); }

    std::vector<Ref<ui::Box>> Items() const;
    // `corner` is the item's top left, measured right and down from the group's.
    static void PlaceItem(ui::Box& item, Vec2 corner, Vec2 size, Vec2 scale = Vec2(1.0f));
    // The corner of a block of that size, aligned inside the padding.
    Vec2 AlignedCorner(Vec2 size) const;
};

// A row from the left, or a column from the top. Items keep their own sizes.
class StackLayout : public LayoutGroup {
public:
    explicit StackLayout(Axis direction = kHorizontal, float spacing = 0.0f) : Direction(direction), Spacing(spacing) {}

    Axis Direction;
    float Spacing;
    // An item takes the room of its scaled size.
    bool UsesItemScale = false;
    // Spare length is shared out among the items' cells.
    bool Expands = false;
    // Items are made as wide as a column, or as tall as a row.
    bool StretchesAcross = false;

    Vec2 PreferredSize() const override;
    void Arrange() override;

private:
    Vec2 ScaleOf(const ui::Box& item) const;
};

// Cells of one size, row by row.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize{100.0f, 100.0f};
    Vec2 Spacing{};
    // 0: as many as fit.
    int Columns = 0;

    Vec2 PreferredSize() const override;
    void Arrange() override;

protected:
    virtual Vec2 ItemSize(const ui::Box& /*item*/) const { return CellSize; }

private:
    int ColumnCount() const;
    Vec2 BlockSize(int itemCount) const;
};

// Gives its Box the preferred size of the LayoutGroup or Label on its object.
class SizeFitter : public Element {
public:
    explicit SizeFitter(bool fitsWidth = true, bool fitsHeight = true) : FitsWidth(fitsWidth), FitsHeight(fitsHeight) {}

    bool FitsWidth;
    bool FitsHeight;

    void Fit();

protected:
    void OnEnable() override { MarkLayoutDirty(); }
};

}  // namespace engine::ui
