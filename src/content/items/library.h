#pragma once

#include <string_view>

#include "engine/scene/template.h"
#include "game/interaction/items/item_type.h"

namespace content {

struct ItemListing {
    ItemType Type;
    // Without a sorting prefix. No item's name may contain another's, hold a comma or end in a digit.
    std::string_view Name;
    // Its place in the tab, from 1, which becomes the prefix of the asset's name ("03_Medic"). 0: no prefix, and last.
    int Order = 0;
    // A sprite such as "blocks/stone". The button scales it to fit.
    std::string_view Icon;
    // For blocks, firearms and vehicles.
    float IconAngle = 0.0f;
};

// Puts an item into the inventory, and defines its template at "Items/<Name>". `build` adds an item view to the root.
//
//     DefineItem({.Type = ItemType::Block, .Name = "Stone", .Order = 3, .Icon = "blocks/stone"}, BuildStone);
void DefineItem(const ItemListing& listing, engine::Template::Builder build);

}  // namespace content
