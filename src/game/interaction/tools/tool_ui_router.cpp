/*
 * Creates the tools, hands their ownership to ItemController and keeps references by type. Select
 * looks a tool up there and updates the controller and the window together, so Init has to fill
 * the map first.
 */
#include "game/interaction/tools/tool_ui_router.h"

#include "game/interaction/inventory/item_button.h"
#include "game/interaction/inventory/ui_item_controller.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/tools/move_grabbed.h"
#include "game/interaction/tools/parameter_tools.h"
#include "game/interaction/tools/tool_ui_window.h"
#include "game/shell/ui_controller.h"

namespace {

Ref<ToolUiWindow> Window() { return UiController::Instance()->GetWindow<ToolUiWindow>(); }

}  // namespace

void ToolUiRouter::Init() {
    std::vector<std::shared_ptr<IGrabbed>> tools;
    const auto add = [&](ToolModeType type, std::shared_ptr<IGrabbed> tool) {
        // Taken before the move on the next line, which leaves the pointer empty.
        _grabbedByTypes[type] = tool.get();
        tools.push_back(std::move(tool));
    };
    add(ToolModeType::Move, std::make_shared<MoveGrabbed>());
    add(ToolModeType::Delete, std::make_shared<DeleteGrabbed>());
    add(ToolModeType::Freeze, std::make_shared<FreezeGrabbed>());
    add(ToolModeType::Activate, std::make_shared<ActivateGrabbed>());
    ItemController::Instance()->InitGrabbeds(std::move(tools));

    // Brings the panel in line with _isOpened, which starts as false.
    Window()->Close();
    Select(ToolModeType::Move);
    Window()->Clicked.Add(this, &ToolUiRouter::Select);
    Window()->ClickedSelect.Add(this, &ToolUiRouter::ToggleList);
    for (const Ref<ItemButton>& button : UiItemController::Instance()->Buttons()) {
        button->Downed.Add(this, [this] { Select(ToolModeType::Move); });
    }
}

void ToolUiRouter::Select(ToolModeType type) {
    // Throws for a type that Init has not added, so a new tool mode needs an entry there before it
    // can be selected.
    ItemController::Instance()->UpdateGrabbed(_grabbedByTypes.at(type));
    Window()->Select(type);
}

void ToolUiRouter::ToggleList() {
    _isOpened ? Window()->Close() : Window()->Open();
    // The flag follows only this method; opening or closing the window elsewhere would put the two
    // out of step.
    _isOpened = !_isOpened;
}
