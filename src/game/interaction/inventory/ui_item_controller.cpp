/*
 * Keeps items and buttons in two parallel lists, where one index means one pair, and searches them
 * from the front. An object in the room is matched by its cleaned name instead.
 */
#include "game/interaction/inventory/ui_item_controller.h"

#include "engine/core/text.h"
#include "game/entities/core/base_item_view.h"

namespace {

std::string Squeezed(std::string_view text) { return engine::ReplaceAll(engine::ToLower(text), " ", ""); }

// "Wood Box(Clone)12" gives "woodbox".
std::string CleanObjectName(std::string_view name) {
    // Without the suffix, find gives npos and the whole name is kept.
    name = name.substr(0, name.find("(Clone)"));
    // For a name of digits alone npos + 1 wraps to 0, which leaves an empty name.
    name = name.substr(0, name.find_last_not_of("0123456789") + 1);
    return Squeezed(engine::Trimmed(name));
}

// The entry of `values` that stands at the place of `key` among `keys`.
template <typename Key, typename Value>
Value Counterpart(const std::vector<Key>& keys, const Key& key, const std::vector<Value>& values) {
    // Both lists must be equally long; of duplicate keys the first counts.
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? nullptr : values[found - keys.begin()];
}

}  // namespace

// Both lists must grow together, or every later pair would be shifted.
void UiItemController::AddItem(Ref<BaseLibraryItem> item, Ref<ItemButton> button) {
    _items.push_back(item);
    _buttons.push_back(button);
}

Ref<BaseLibraryItem> UiItemController::GetSelectedItem(Ref<ItemButton> button) const {
    return Counterpart(_buttons, button, _items);
}

Ref<ItemButton> UiItemController::GetItemButton(Ref<BaseLibraryItem> item) const {
    return Counterpart(_items, item, _buttons);
}

Ref<BaseLibraryItem> UiItemController::GetByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_items, [name](const auto& item) { return item->Name == name; });
    return found == _items.end() ? nullptr : *found;
}

Ref<BaseLibraryItem> UiItemController::GetBaseLibraryItem(Ref<BaseItemView> view) const {
    if (!view) return {};
    Log::Error("BEFORE {}", view->Name());
    const std::string name = CleanObjectName(view->Name());
    // A key need only be part of the name, so order of registration decides: for "bigwoodbox", an
    // item with key "box" wins over "woodbox" if it was added earlier.
    const auto found = std::ranges::find_if(
        _items, [&name](const auto& item) { return engine::Contains(name, NormalizeKeyName(item->Name)); });
    return found == _items.end() ? nullptr : *found;
}

std::string UiItemController::NormalizeKeyName(std::string_view name) {
    // "03_Wood Box" is first squeezed to "03_woodbox" and then loses its prefix.
    return std::string(WithoutSortingPrefix(Squeezed(name)));
}
