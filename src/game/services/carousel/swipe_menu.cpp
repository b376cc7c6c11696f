/*
 * Looks up the scene's carousel once in Init, inactive ones included, and gives access to its
 * content and scrollbar.
 */
#include "game/services/carousel/swipe_menu.h"

#include "engine/ui/slider.h"

void SwipeMenuWindow::Init() { _swipeMenu = engine::Find<::SwipeMenu>(Inactive::Include); }

Ref<SceneObject> SwipeMenuWindow::Content() const { return _swipeMenu ? _swipeMenu->content : nullptr; }

Ref<engine::ui::Scrollbar> SwipeMenuWindow::Scrollbar() const {
    return _swipeMenu ? _swipeMenu->scrollbar->Get<engine::ui::Scrollbar>() : nullptr;
}
