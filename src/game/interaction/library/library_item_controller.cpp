/*
 * Loads the library items, groups them by type, and answers lookups by walking the groups.
 */
#include "game/interaction/library/library_item_controller.h"

#include "engine/core/text.h"

void LibraryItemController::InitializeItemsDictionary() {
    _itemsByTypes.Init();
    LibraryItems ungrouped = Resources::LoadAll<BaseLibraryItem>();
    while (!ungrouped.empty()) {
        const ItemType type = ungrouped.front()->Type();
        // Each pass gathers the first item's type at the front and keeps the load order in both
        // parts: Block, Weapon, Block becomes Block, Block, Weapon. At least one item is then
        // erased, so the loop ends.
        const auto others = std::stable_partition(ungrouped.begin(), ungrouped.end(),
                                                  [type](const auto& item) { return item->Type() == type; });
        _itemsByTypes.Add(type, {ungrouped.begin(), others});
        ungrouped.erase(ungrouped.begin(), others);
    }
}

LibraryItems LibraryItemController::GetItemsByType(ItemType type) const {
    for (const auto& [key, items] : _itemsByTypes) {
        if (key == type) return items;
    }
    return {};
}

Ref<BaseLibraryItem> LibraryItemController::GetItemByName(std::string_view name) const {
    for (const LibraryItems& items : _itemsByTypes.Values()) {
        for (const Ref<BaseLibraryItem>& item : items) {
            // When names differ only in case, the first match wins.
            if (engine::EqualsIgnoringCase(item->Name, name)) return item;
        }
    }
    return {};
}
