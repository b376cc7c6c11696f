/*
 * Narrows a template to a vehicle's view, and cuts the sorting prefix off an item's name.
 */
#include "game/interaction/library/library_item.h"

#include "game/interaction/items/item_views.h"

Ref<TransportView> TransportLibraryItem::TransportTemplate() const { return Template.As<TransportView>(); }

std::string_view WithoutSortingPrefix(std::string_view name) {
    const std::size_t digits = name.find_first_not_of("0123456789");
    // "12" has no underscore and "_Box" no digits, so both stay whole.
    const bool hasPrefix = digits != 0 && digits != std::string_view::npos && name[digits] == '_';
    return hasPrefix ? name.substr(digits + 1) : name;
}
