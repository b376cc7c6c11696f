#pragma once

#include <vector>

#include "game/shell/router.h"

namespace engine::ui {
class ScrollView;
}

class InventoryWindow;
class SliderHandler;

// Shows the characters first, and then whichever tab the player picks.
class InventoryRouter : public IRouter {
public:
    void Init() override;
};

// Shows a tab's scroll handle only while there is something to scroll.
class TabRouter : public IRouter {
public:
    void Init() override;

private:
    struct Tab {
        Ref<ui::ScrollView> scrollView;
        Ref<SliderHandler> handler;
    };

    void UpdateHandles();

    Ref<InventoryWindow> _window;
    std::vector<Tab> _tabs;
};
