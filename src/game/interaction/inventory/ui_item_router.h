#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/interaction/library/library_item_controller.h"

class ItemButton;
class TabView;

// Makes inventory buttons.
class UiItemWindow : public AbstractWindowUi {
public:
    // Its root carries an ItemButton.
    Ref<engine::Template> _buttonTemplate;

    ItemButton& Create(Ref<engine::Sprite> sprite, SceneObject& parent) const;
};

// Fills the tabs with a button for each library item, in rows of three, and fades them in whenever their tab is shown.
class UiItemRouter : public IRouter {
public:
    void Init() override;
    void Exit() override { StopFades(); }

    // Names that begin with a "p" come last; then a leading number counts, and then the name.
    static std::tuple<int, int, std::string> GetSortKey(Ref<BaseLibraryItem> item);

private:
    void CreateUi(ItemType type, LibraryItems items);
    void OnActivated(Ref<TabView> tab);
    void FadeIn(Ref<ItemButton> button, int count);
    void StopFades();

    std::vector<engine::RoutineHandle> _fades;
};
