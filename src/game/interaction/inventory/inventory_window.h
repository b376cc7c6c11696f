#pragma once

#include "game/interaction/inventory/tabs.h"
#include "game/shell/serialized_dictionary.h"
#include "game/shell/window.h"

namespace engine::ui {
class Box;
}

// The tabs of the inventory, of which it shows one at a time. All of them have to be active when Init runs.
class InventoryWindow : public AbstractWindowUi {
public:
    // The visible area of the tabs.
    Ref<ui::Box> _viewport;
    Event<Ref<TabView>> Activated;

    void Init() override;

    auto Tabs() const { return _viewsByButtons.Values(); }
    auto Buttons() const { return _viewsByButtons.Keys(); }
    float Height() const;
    // Empty when no tab button has that type.
    Ref<TabView> GetTabByType(ItemType type) const;

    void Activate(Ref<TabView> tab);
    void ActivateByButton(Ref<TabButton> button) { Activate(_viewsByButtons[button]); }
    void ActivateByTab(Ref<TabView> tab) { Activate(tab); }

    // A row for item buttons, at the root of the scene.
    static SceneObject& CreateHorizontalGroup();

private:
    Routine RefreshLayoutRoutine(Ref<TabView> tab);

    SerializedDictionary<Ref<TabButton>, Ref<TabView>> _viewsByButtons;
    engine::RoutineHandle _refresh;
};
