#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "game/prelude.h"

// Arranges the child rectangles of a container, which are anchored at its top left, in a grid of fixed, flexible or
// mixed cell sizes. It lays out at most once a frame, late, and only after a change.
class CustomGridLayout : public Component {
public:
    enum class GridType { FixedCellSize, FlexibleCellSize, MixedSizes };
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    GridType gridType = GridType::FixedCellSize;
    Alignment alignment = Alignment::UpperLeft;
    int columns = 3;
    int rows = 0;
    Vec2 spacing{10.0f, 10.0f};
    Vec2 margin{10.0f, 10.0f};
    Vec2 cellSize{100.0f, 100.0f};
    bool fitToParent = false;
    bool constrainColumns = false;
    bool constrainRows = false;

    CustomGridLayout() { WatchObject(true); }

    GridType LayoutType() const { return gridType; }
    void SetLayoutType(GridType type);
    int Columns() const { return columns; }
    // At least 1.
    void SetColumns(int count);
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value);

    void UpdateLayout();
    void RefreshLayout();
    void AddItem(ui::Box& item);
    // The object stays a child, and is listed again when the children are next collected.
    void RemoveItem(ui::Box& item);

    void OnValidate() override;

protected:
    void OnCreate() override;
    void OnStart() override { UpdateLayout(); }
    void OnLateFrame() override;
    // It hears of no changes while it is disabled.
    void OnDisable() override { _haveChildrenChanged = true; }
    void OnObjectChanged(engine::ObjectChange change) override;

private:
    int ActualColumns() const;
    int ActualRows() const;
    Vec2 SizeOf(const ui::Box& child) const;
    Vec2 GridSize() const;
    Vec2 MeasureMixed() const;
    Vec2 StartPosition() const;

    Ref<ui::Box> rectTransform;
    std::vector<Ref<ui::Box>> children;
    bool isDirty = true;
    bool _haveChildrenChanged = false;
    Vec2 _lastSize{};
};

// Gives a child of a CustomGridLayout with mixed sizes a size of its own.
class CustomGridElement : public Component {
public:
    bool useCustomSize = false;
    Vec2 customSize{100.0f, 100.0f};

    void SetCustomSize(Vec2 newSize);

    void OnValidate() override;

protected:
    void OnStart() override;

private:
    void ApplySize();

    Ref<ui::Box> rectTransform;
    Ref<CustomGridLayout> parentGrid;
};
