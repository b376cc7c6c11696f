/*
 * Init pairs tab buttons with views by name, and Activate uses those pairs to hide every tab and
 * show one. Listeners of Activated are told at once, while the layout is rebuilt a frame later by
 * a routine.
 */
#include "game/interaction/inventory/inventory_window.h"

#include "engine/ui/ui.h"
#include "game/shell/widgets/refresh_layout.h"

namespace {

constexpr float kButtonSpacing = 16.0f;

}  // namespace

void InventoryWindow::Init() {
    const std::vector<Ref<TabView>> views = engine::FindAll<TabView>();
    for (const Ref<TabButton>& button : engine::FindAll<TabButton>()) {
        // "Weapons Button" gives "Weapons", which fits a view named "Weapons Tab". Without a
        // space, find gives npos and the whole name is used. A button that fits no view stays out
        // of the pairs.
        const std::string firstWord = button->Name().substr(0, button->Name().find(' '));
        const auto view =
            std::ranges::find_if(views, [&](const auto& each) { return each->Name().starts_with(firstWord); });
        if (view != views.end()) _viewsByButtons.Add(button, *view);
    }
}

float InventoryWindow::Height() const { return _viewport->Height(); }

Ref<TabView> InventoryWindow::GetTabByType(ItemType type) const {
    for (const auto& [button, view] : _viewsByButtons) {
        if (button->Type == type) return view;
    }
    return {};
}

void InventoryWindow::Activate(Ref<TabView> tab) {
    for (const Ref<TabView>& each : Tabs()) each->Object().SetActive(false);
    // An empty tab leaves all of them hidden and raises nothing.
    if (!tab) return;
    tab->Object().SetActive(true);
    Activated.Raise(tab);
    // Drops a refresh still waiting for the former tab.
    _refresh.Stop();
    _refresh = StartRoutine(RefreshLayoutRoutine(tab));
}

Routine InventoryWindow::RefreshLayoutRoutine(Ref<TabView> tab) {
    co_await engine::NextFrame();
    // The tab may have been destroyed or hidden during the wait.
    if (!tab || !tab->Object().IsActive()) co_return;
    if (const auto box = tab->Get<ui::Box>()) ui::RebuildLayout(*box);
    if (const auto refresher = tab->GetPoint().Get<Pellimor::RefreshLayout>()) refresher->Active();
    ui::UpdateCanvases();
}

SceneObject& InventoryWindow::CreateHorizontalGroup() {
    SceneObject& row = engine::CreateObject("ButtonGroup");
    row.Add<ui::Box>();
    auto& layout = row.Add<ui::StackLayout>(ui::kHorizontal, kButtonSpacing);
    layout.UsesItemScale = true;
    layout.Expands = true;
    row.Add<ui::SizeFitter>();
    row.Add<Pellimor::RefreshLayout>();
    return row;
}
