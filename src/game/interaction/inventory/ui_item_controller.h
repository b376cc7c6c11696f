#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/interaction/library/library_item.h"
#include "game/shell/scene_singleton.h"

class ItemButton;

// Knows which inventory button stands for which library item, and which of them is armed. A search that finds nothing
// gives an empty Ref.
class UiItemController : public SceneSingleton<UiItemController> {
public:
    // The buttons of one tab have been built.
    Event<> Ended;
    // The armed button: a tap in the room spawns its item.
    Ref<ItemButton> SelectedButton;

    static std::string NotFoundMessage() { return " UiItemController not found!"; }

    void AddItem(Ref<BaseLibraryItem> item, Ref<ItemButton> button);
    void EndAddItems() { Ended.Raise(); }
    // Both in order of registration.
    const std::vector<Ref<ItemButton>>& Buttons() const { return _buttons; }
    const std::vector<Ref<BaseLibraryItem>>& Items() const { return _items; }

    Ref<BaseLibraryItem> SelectedItem() const { return GetSelectedItem(SelectedButton); }
    Ref<BaseLibraryItem> GetSelectedItem(Ref<ItemButton> button) const;
    Ref<ItemButton> GetItemButton(Ref<BaseLibraryItem> item) const;
    Ref<BaseLibraryItem> GetByName(std::string_view name) const;
    // By the object's name: the first item whose key is part of it.
    Ref<BaseLibraryItem> GetBaseLibraryItem(Ref<BaseItemView> view) const;

    // "03_Wood Box" gives "woodbox".
    static std::string NormalizeKeyName(std::string_view name);

private:
    std::vector<Ref<BaseLibraryItem>> _items;
    std::vector<Ref<ItemButton>> _buttons;
};
