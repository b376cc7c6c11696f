/*
 * Passes clicks from the engine's buttons up to the window's events, and shows the current tool's
 * icon. A click alone does not change the mode; that happens when a listener calls Select.
 */
#include "game/interaction/tools/tool_ui_window.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

void ToolUiButton::OnCreate() {
    Get<ui::Button>()->Clicked.Add(this, [this] { Clicked.Raise(this); });
}

void ToolUiSelected::OnCreate() {
    _button->Clicked.Add(this, [this] { Clicked.Raise(); });
}

void ToolUiSelected::UpdateIcon(Ref<engine::Sprite> sprite) { _icon->Sprite = sprite; }

void ToolUiWindow::Init() {
    _buttons = engine::FindAll<ToolUiButton>();
    _selected = engine::Find<ToolUiSelected>();
    _container = engine::Find<ToolUiContainer>();
    for (const Ref<ToolUiButton>& button : _buttons) {
        button->Clicked.Add(this, [this](Ref<ToolUiButton> clicked) { Clicked.Raise(clicked->Type); });
    }
    _selected->Clicked.Add(this, [this] { ClickedSelect.Raise(); });
}

void ToolUiWindow::Select(ToolModeType type) {
    // Recorded even when no button has this type; the icon then stays as it was.
    _currentMode = type;
    const auto button = std::ranges::find_if(_buttons, [type](const auto& each) { return each->Type == type; });
    if (button == _buttons.end()) return;
    const std::vector<Ref<ui::Image>> images = (*button)->GetAllInChildren<ui::Image>();
    // The last image found under the button serves as its icon, so the order of its images
    // matters.
    if (!images.empty()) _selected->UpdateIcon(images.back()->Sprite);
}
