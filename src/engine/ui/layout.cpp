/*
 * Sizes and places boxes by walking each canvas's tree from the leaves up, repeating until a pass
 * leaves the layout revision unchanged or the passes run out. Fitters take their size from a group
 * or label on the same object, and groups then place their children. Groups compute with y down
 * from the top left corner; PlaceItem alone turns that into anchored positions.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas_system.h"
#include "engine/ui/label.h"

namespace engine::ui {
namespace {

// A pass sizes from the leaves up, so a width handed down takes another one. Layouts that contradict each other never
// settle, and are left as the last pass has them.
constexpr int kMaxPasses = 4;

// Children come first because a fitter or group here reads their sizes. The fitter runs before the
// group, so that Arrange shares out the size just fitted.
void LayOut(const SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) LayOut(object.Child(i));
    }
    if (const Ref<SizeFitter> fitter = object.Get<SizeFitter>(); fitter && fitter->IsEnabled()) fitter->Fit();
    if (const Ref<LayoutGroup> group = object.Get<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
}

Axis Across(Axis axis) { return axis == kHorizontal ? kVertical : kHorizontal; }

// Layouts measure downward from the top.
Vec2 FromTop(Vec2 share) { return {share.x, 1.0f - share.y}; }

}  // namespace

void MarkLayoutDirty() { ++State<CanvasSystem>().LayoutRevision; }

void RebuildLayout(Box& box) {
    // A reference, so that the comparison after the pass sees what the pass itself added.
    const unsigned& revision = State<CanvasSystem>().LayoutRevision;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const unsigned before = revision;
        LayOut(box.Object());
        if (revision == before) return;
    }
}

void UpdateCanvases() { State<CanvasSystem>().UpdateLayout(); }

std::vector<Ref<Box>> LayoutGroup::Items() const {
    std::vector<Ref<ui::Box>> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        const Ref<ui::Box> box = child.Get<ui::Box>();
        if (box && child.IsActiveSelf()) items.push_back(box);
    }
    return items;
}

void LayoutGroup::PlaceItem(ui::Box& item, Vec2 corner, Vec2 size, Vec2 scale) {
    // The item is positioned by its pivot: corner (10, 20), size (100, 40) and a centred pivot
    // give (60, 40), stored as (60, -40) because boxes have y up.
    const Vec2 pivot = corner + size * scale * FromTop(item.Pivot());
    // With both anchors at one point the part between them has no size, so SizeDelta is the item's
    // whole size.
    item.SetAnchors(kTopLeft, kTopLeft);
    item.SetSizeDelta(size);
    item.AnchoredPosition = {pivot.x, -pivot.y};
}

Vec2 LayoutGroup::AlignedCorner(Vec2 size) const {
    // Alignment shares out the space left over: 100 wide in a box of 200 with 10 of padding on
    // each side leaves 80, so centred it starts at 10 + 40 = 50.
    return Vec2(Padding.Left, Padding.Top) + (Box().Size() - Padding.Total() - size) * FromTop(Alignment);
}

Vec2 StackLayout::ScaleOf(const ui::Box& item) const {
    // A negative scale mirrors an item, which still takes up the same room.
    return UsesItemScale ? glm::abs(item.Object().LocalScale()) : Vec2(1.0f);
}

Vec2 StackLayout::PreferredSize() const {
    const Axis across = Across(Direction);
    const std::vector<Ref<ui::Box>> items = Items();
    Vec2 total{};
    for (const Ref<ui::Box>& item : items) {
        const Vec2 size = item->Size() * ScaleOf(*item);
        // Spacing goes before each item but the first: three items of 50 with spacing 10 need 170.
        total[Direction] += size[Direction] + (item == items.front() ? 0.0f : Spacing);
        total[across] = std::max(total[across], size[across]);
    }
    return total + Padding.Total();
}

void StackLayout::Arrange() {
    const std::vector<Ref<ui::Box>> items = Items();
    if (items.empty()) return;
    const Axis across = Across(Direction);
    const Vec2 room = Box().Size() - Padding.Total();
    const Vec2 needed = PreferredSize() - Padding.Total();
    const float spare = Expands ? std::max(0.0f, room[Direction] - needed[Direction]) : 0.0f;
    const float sparePerItem = spare / static_cast<float>(items.size());

    float position = AlignedCorner(needed + spare)[Direction];
    for (const Ref<ui::Box>& item : items) {
        const Vec2 scale = ScaleOf(*item);
        Vec2 size = item->Size();
        if (StretchesAcross) size[across] = room[across];
        Vec2 corner = AlignedCorner(size * scale);
        // Each item is aligned within its own share of the spare room. Two items of 100 with
        // spacing 20 in a room of 300 have 40 spare each; centred, they start at 20 and 180.
        corner[Direction] = position + sparePerItem * FromTop(Alignment)[Direction];
        PlaceItem(*item, corner, size, scale);
        position += size[Direction] * scale[Direction] + sparePerItem + Spacing;
    }
}

int GridLayout::ColumnCount() const {
    if (Columns > 0) return Columns;
    // One spacing is added because the last column has none after it: with cells of 100 and
    // spacing 10, a room of 320 gives 330 / 110 = 3 columns.
    const float room = Box().Width() - Padding.Total().x + Spacing.x;
    return std::max(1, RoundToInt(std::floor(room / (CellSize.x + Spacing.x))));
}

Vec2 GridLayout::BlockSize(int itemCount) const {
    // Without items the column count below would be 0 and the row count would divide by it.
    if (itemCount == 0) return {};
    const int columns = std::min(ColumnCount(), itemCount);
    // The integer division rounds the rows up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    return Vec2(columns, (itemCount + columns - 1) / columns) * (CellSize + Spacing) - Spacing;
}

Vec2 GridLayout::PreferredSize() const { return BlockSize(static_cast<int>(Items().size())) + Padding.Total(); }

void GridLayout::Arrange() {
    const std::vector<Ref<ui::Box>> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = ColumnCount();
    const Vec2 start = AlignedCorner(BlockSize(count));
    for (int i = 0; i < count; ++i) {
        // Fills row by row: with 3 columns, item 4 goes to column 1 of row 1, both counted from 0.
        PlaceItem(*items[i], start + Vec2(i % columns, i / columns) * (CellSize + Spacing), ItemSize(*items[i]));
    }
}

void SizeFitter::Fit() {
    const Ref<LayoutGroup> group = Get<LayoutGroup>();
    const Ref<Label> label = Get<Label>();
    if (!group && !label) return;
    // A group takes precedence over a label on the same object. Both sizes are taken before either
    // axis is set.
    const Vec2 size = group ? group->PreferredSize() : label->PreferredSize();
    if (FitsWidth) Box().SetSize(kHorizontal, size.x);
    if (FitsHeight) Box().SetSize(kVertical, size.y);
}

}  // namespace engine::ui
