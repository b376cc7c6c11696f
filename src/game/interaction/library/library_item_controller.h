/*
 * Holds the library items grouped by type, and fills the groups when the router starts. Lookups
 * read only those stored groups, so LibraryItemRouter has to be initialised before anything asks
 * for an item.
 */
#pragma once

#include <string_view>
#include <vector>

#include "game/interaction/library/library_item.h"
#include "game/shell/router.h"
#include "game/shell/scene_singleton.h"
#include "game/shell/serialized_dictionary.h"
#include "game/shell/window.h"

using LibraryItems = std::vector<Ref<BaseLibraryItem>>;

// Every library item among the resources, by category.
class LibraryItemController : public SceneSingleton<LibraryItemController> {
public:
    void InitializeItemsDictionary();

    // A category without items has no entry.
    const SerializedDictionary<ItemType, LibraryItems>& ItemsByTypes() const { return _itemsByTypes; }
    // Gives a copy of the list, which is empty for a type without items.
    LibraryItems GetItemsByType(ItemType type) const;
    // Ignores case.
    Ref<BaseLibraryItem> GetItemByName(std::string_view name) const;

private:
    SerializedDictionary<ItemType, LibraryItems> _itemsByTypes;
};

class LibraryItemRouter : public IRouter {
public:
    // The scene must already hold a LibraryItemController here.
    void Init() override { LibraryItemController::Instance()->InitializeItemsDictionary(); }
};

class LibraryItemWindow : public AbstractWindowUi {};
