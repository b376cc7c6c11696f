/*
 * Places the listed children row by row, after measuring the whole block so that it can be aligned
 * inside the container. Most changes only raise isDirty or _haveChildrenChanged; OnLateFrame then
 * collects the children again if need be, compares the container's size, and calls UpdateLayout. A
 * CustomGridElement takes part through SizeOf, which reads its size in the mixed mode, and through
 * SetCustomSize, which tells the grid to refresh.
 */
#include "game/shell/widgets/custom_grid_layout.h"

void CustomGridLayout::SetLayoutType(GridType type) {
    gridType = type;
    isDirty = true;
}

void CustomGridLayout::SetColumns(int count) {
    columns = std::max(1, count);
    isDirty = true;
}

void CustomGridLayout::SetSpacing(Vec2 value) {
    spacing = value;
    isDirty = true;
}

// Inactive children and those without a ui::Box take no cell, so the ones after them close the
// gap. This only renews the list; nothing moves until UpdateLayout runs.
void CustomGridLayout::RefreshLayout() {
    children.clear();
    for (const Ref<SceneObject>& child : Object().Children()) {
        const Ref<ui::Box> box = child->Get<ui::Box>();
        if (box && child->IsActive()) children.push_back(box);
    }
    isDirty = true;
}

void CustomGridLayout::AddItem(ui::Box& item) {
    item.Object().SetParent(Object(), engine::Keep::LocalPose);
    item.Object().SetLocalScale(1.0f);
    RefreshLayout();
    // The list is fresh at this point, so a flag raised before now would only make OnLateFrame
    // collect the same children again.
    _haveChildrenChanged = false;
}

void CustomGridLayout::RemoveItem(ui::Box& item) {
    if (std::erase(children, Ref(item)) > 0) isDirty = true;
}

void CustomGridLayout::OnValidate() {
    spacing = glm::max(spacing, 0.0f);
    margin = glm::max(margin, 0.0f);
    // With a cell of at least 1 and a spacing of at least 0, the division in ActualColumns has a
    // divisor of 1 or more.
    cellSize = glm::max(cellSize, 1.0f);
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    isDirty = true;
}

void CustomGridLayout::OnCreate() {
    rectTransform = Get<ui::Box>();
    RefreshLayout();
}

void CustomGridLayout::OnLateFrame() {
    if (!rectTransform) return;
    // This comes before the isDirty test because RefreshLayout sets isDirty, which is then used up
    // in the same frame.
    if (std::exchange(_haveChildrenChanged, false)) RefreshLayout();
    const Vec2 size = rectTransform->Size();
    if (std::exchange(_lastSize, size) != size) isDirty = true;
    if (std::exchange(isDirty, false)) UpdateLayout();
}

void CustomGridLayout::OnObjectChanged(engine::ObjectChange change) {
    if (change == engine::ObjectChange::Children) _haveChildrenChanged = true;
}

// Only an unconstrained mixed grid works its columns out from the width: 400 wide with margins of
// 10, cells of 100 and spacing of 10 leaves 380, and 380 / 110 rounds down to 3. A container
// narrower than a cell still gets one column.
int CustomGridLayout::ActualColumns() const {
    if (gridType != GridType::MixedSizes || constrainColumns) return std::max(1, columns);
    const float room = rectTransform->Width() - 2.0f * margin.x;
    return std::max(1, engine::RoundToInt(std::floor(room / (cellSize.x + spacing.x))));
}

int CustomGridLayout::ActualRows() const {
    if (constrainRows && rows > 0) return rows;
    // Rounds the division up: 7 children in 3 columns give 6 / 3 + 1 = 3 rows, and 6 give 5 / 3 +
    // 1 = 2. UpdateLayout returns before it gets here with an empty list.
    return (static_cast<int>(children.size()) - 1) / ActualColumns() + 1;
}

Vec2 CustomGridLayout::SizeOf(const ui::Box& child) const {
    if (gridType == GridType::FlexibleCellSize) {
        const Vec2 counts(ActualColumns(), ActualRows());
        // Shares out what margins and gaps leave: a width of 340 with margins of 10 and 3 columns
        // spaced by 10 gives (340 - 20 - 20) / 3 = 100.
        return (rectTransform->Size() - 2.0f * margin - (counts - 1.0f) * spacing) / counts;
    }
    const Ref<CustomGridElement> element = child.Get<CustomGridElement>();
    return gridType == GridType::MixedSizes && element && element->useCustomSize ? element->customSize : cellSize;
}

Vec2 CustomGridLayout::GridSize() const {
    if (gridType == GridType::MixedSizes) return MeasureMixed();
    // There is one gap fewer than there are cells, so one spacing comes off: 3 columns of 100 with
    // gaps of 10 measure 3 * 110 - 10 = 320.
    return Vec2(ActualColumns(), ActualRows()) * (cellSize + spacing) - spacing;
}

Vec2 CustomGridLayout::MeasureMixed() const {
    Vec2 total{};
    Vec2 row{};
    int inRow = 0;
    int closedRows = 0;
    for (const Ref<ui::Box>& child : children) {
        const Vec2 size = SizeOf(*child);
        if (inRow >= ActualColumns() || (inRow > 0 && row.x + size.x > rectTransform->Width())) {
            total.y += row.y + (closedRows++ > 0 ? spacing.y : 0.0f);
            row = {};
            inRow = 0;
        }
        // The gap goes before each item except the first of its row, so two items of 100 with a
        // spacing of 10 make a row of 210.
        row = {row.x + size.x + (inRow++ > 0 ? spacing.x : 0.0f), std::max(row.y, size.y)};
        total.x = std::max(total.x, row.x);
    }
    return {total.x, total.y + row.y};
}

// Relies on the order of the Alignment enumerators, three to a row. MiddleRight is 5, which gives
// a share of (1, 0.5): all the free width goes to the left of the grid and half the free height
// above it. The result's y is negated because positions fall below the top left anchor.
Vec2 CustomGridLayout::StartPosition() const {
    const auto index = static_cast<int>(alignment);
    const Vec2 share = Vec2(index % 3, index / 3) * 0.5f;
    const Vec2 inset = margin + (rectTransform->Size() - GridSize() - 2.0f * margin) * share;
    return {inset.x, -inset.y};
}

void CustomGridLayout::UpdateLayout() {
    // Destroyed children must go first, since the rest of the method counts the list and
    // dereferences its entries.
    engine::EraseDestroyed(children);
    if (!rectTransform || children.empty()) return;

    const int columnCount = ActualColumns();
    const Vec2 start = StartPosition();
    const float rightEdge = rectTransform->Width() - margin.x;
    Vec2 position = start;
    float rowHeight = 0.0f;
    for (int i = 0; i < std::ssize(children); ++i) {
        ui::Box& child = *children[i];
        const Vec2 size = SizeOf(child);
        const bool overflows = gridType == GridType::MixedSizes && position.x + size.x > rightEdge;
        // The first child never starts a new row, even when it is too wide, as that would leave an
        // empty row above it.
        if (i > 0 && (i % columnCount == 0 || overflows)) {
            // The exchange reads the finished row's height and clears it for the next row in one
            // step.
            position = {start.x, position.y - std::exchange(rowHeight, 0.0f) - spacing.y};
        }
        child.SetSizeDelta(size);
        // The position tracks top left corners, so the pivot has to lie there too.
        child.SetPivot(ui::kTopLeft);
        child.AnchoredPosition = position;
        position.x += size.x + spacing.x;
        rowHeight = std::max(rowHeight, size.y);
    }
}

void CustomGridElement::SetCustomSize(Vec2 newSize) {
    customSize = newSize;
    useCustomSize = true;
    ApplySize();
    // A new size can shift the neighbours as well; the grid marks itself dirty here and places
    // them when it next lays out.
    if (parentGrid) parentGrid->RefreshLayout();
}

void CustomGridElement::OnValidate() {
    if (useCustomSize) customSize = glm::max(customSize, 1.0f);
    ApplySize();
}

void CustomGridElement::OnStart() {
    rectTransform = Get<ui::Box>();
    parentGrid = GetInParent<CustomGridLayout>();
    ApplySize();
}

// Does nothing until OnStart has found the box, so a size set earlier is only stored, and OnStart
// applies it.
void CustomGridElement::ApplySize() {
    if (useCustomSize && rectTransform) rectTransform->SetSizeDelta(customSize);
}
