#pragma once

#include <vector>

#include "game/interaction/tools/grabbed.h"
#include "game/shell/window.h"

namespace engine {
class Sprite;
}

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// Sits beside the button of one tool.
class ToolUiButton : public Component {
public:
    ToolModeType Type = ToolModeType::Move;
    Event<Ref<ToolUiButton>> Clicked;

    void OnCreate() override;
};

// The button that shows the current tool, and opens and closes the list.
class ToolUiSelected : public Component {
public:
    Ref<ui::Image> _icon;
    Ref<ui::Button> _button;
    Event<> Clicked;

    void UpdateIcon(Ref<engine::Sprite> sprite);

    void OnCreate() override;
};

// Marks the object that holds the tool buttons.
class ToolUiContainer : public Component {};

// The tool panel. Its buttons have to be active when Init runs.
class ToolUiWindow : public AbstractWindowUi {
public:
    Event<ToolModeType> Clicked;
    Event<> ClickedSelect;

    void Init() override;

    ToolModeType CurrentMode() const { return _currentMode; }
    void Select(ToolModeType type);
    void Open() { _container->Object().SetActive(true); }
    void Close() { _container->Object().SetActive(false); }

private:
    Ref<ToolUiSelected> _selected;
    Ref<ToolUiContainer> _container;
    std::vector<Ref<ToolUiButton>> _buttons;
    ToolModeType _currentMode = ToolModeType::Move;
};
