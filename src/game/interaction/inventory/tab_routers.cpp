/*
 * One router opens the character tab and connects the tab buttons to the window; the other gathers
 * the scroll view and handle of each tab and gives the UpdateController a method that shows or
 * hides the handles. Both read the window's pairs of buttons and views, so its Init must have run
 * first.
 */
#include "game/interaction/inventory/tab_routers.h"

#include "engine/ui/scroll_view.h"
#include "game/interaction/inventory/inventory_window.h"
#include "game/shell/loop/update_controller.h"
#include "game/shell/ui_controller.h"

void InventoryRouter::Init() {
    const Ref<InventoryWindow> window = UiController::Instance()->GetWindow<InventoryWindow>();
    window->Activate(window->GetTabByType(ItemType::Character));
    for (const Ref<TabButton>& button : window->Buttons()) {
        button->Clicked.Add(window.Get(), &InventoryWindow::ActivateByButton);
    }
}

void TabRouter::Init() {
    _window = UiController::Instance()->GetWindow<InventoryWindow>();
    for (const Ref<TabView>& tab : _window->Tabs()) {
        if (const auto scrollView = tab->Get<ui::ScrollView>()) {
            // The handler may be empty, and UpdateHandles then passes over the tab.
            _tabs.push_back({scrollView, tab->GetInChildren<SliderHandler>()});
            continue;
        }
        Log::Error(
            "[TabRouter] ОШИБКА: На объекте '{}' нет компонента ScrollRect! "
            "Добавьте ScrollRect, чтобы вкладка не ломала игру!",
            tab->Name());
    }
    UpdateController::Instance()->Add(this, &TabRouter::UpdateHandles);
}

void TabRouter::UpdateHandles() {
    for (const auto& [scrollView, handler] : _tabs) {
        if (!handler || !scrollView || !scrollView->Object().IsActive()) continue;
        // Equal heights hide the handle, since the content then just fits.
        scrollView->Content->Height() > _window->Height() ? handler->Appear() : handler->Disappear();
    }
}
