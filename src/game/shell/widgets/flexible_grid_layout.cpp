/*
 * Takes an item's size from its FlexibleElement when both the grid's useCustomSizes and the
 * element's useCustomSize are set, and falls back to CellSize otherwise.
 */
#include "game/shell/widgets/flexible_grid_layout.h"

void FlexibleElement::OnValidate() {
    const Ref<ui::Box> rectTransform = Get<ui::Box>();
    if (useCustomSize && rectTransform) rectTransform->SetSizeDelta({customWidth, customHeight});
}

Vec2 FlexibleGridLayout::ItemSize(const ui::Box& item) const {
    const Ref<FlexibleElement> element = item.Get<FlexibleElement>();
    const bool isCustom = useCustomSizes && element && element->useCustomSize;
    return isCustom ? Vec2(element->customWidth, element->customHeight) : CellSize;
}
