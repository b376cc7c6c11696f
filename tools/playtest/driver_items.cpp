/*
 * Turns the names of items, tools and parameters into touches on the game's own interface. Library
 * names are looked up in the UiItemController, buttons by their type, and the touches go through
 * the finger methods of Driver. Spawn builds on DragOut, and both DragOut and Arm on
 * ShowItemButton, which first brings the item's button within reach. Param is the exception: it
 * sets the entity's parameters without a finger. What cannot be found or done ends in a
 * CommandError.
 */
#include "engine/ui/scroll_view.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/interaction/camera/camera_controls.h"
#include "game/interaction/inventory/item_button.h"
#include "game/interaction/inventory/tabs.h"
#include "game/interaction/inventory/ui_item_controller.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/parameters/entity_parameters_ui.h"
#include "game/interaction/tools/tool_ui_window.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// Long enough for a panel to slide or fade away.
constexpr float kPanelSeconds = 0.25f;
constexpr float kDragOutSeconds = 0.1f;

// Accepts the full name and the one without its sorting prefix, which is what Library hands out.
// The first match wins.
Ref<BaseLibraryItem> FindItem(std::string_view name) {
    for (const Ref<BaseLibraryItem>& item : UiItemController::Instance()->Items()) {
        if (item->Name == name || WithoutSortingPrefix(item->Name) == name) return item;
    }
    throw CommandError(fmt::format("no item named \"{}\"", name));
}

template <typename Button, typename Type>
SceneObject& ButtonOfType(Type type) {
    // Inactive buttons count too, since a closed menu or another tab hides them; callers open what
    // is needed.
    for (const Ref<Button>& button : engine::FindAll<Button>(Inactive::Include)) {
        if (button->Type == type) return button->Object();
    }
    throw CommandError("the screen has no such button");
}

}  // namespace

std::vector<LibraryEntry> Driver::Library() const {
    std::vector<LibraryEntry> entries;
    for (const Ref<BaseLibraryItem>& item : UiItemController::Instance()->Items()) {
        entries.push_back({std::string(WithoutSortingPrefix(item->Name)), item->Type()});
    }
    return entries;
}

SceneObject& Driver::ShowItemButton(std::string_view item) {
    const Ref<BaseLibraryItem> entry = FindItem(item);
    const Ref<ItemButton> button = UiItemController::Instance()->GetItemButton(entry);
    CloseParameterPanel();

    const SceneObject& tabButton = ButtonOfType<TabButton>(entry->Type());
    // A tab button out of reach is taken for a folded list. The wait lets it slide open before the
    // tab is tapped.
    if (!CanReach(tabButton)) {
        TapUi("Fold Button");
        Wait(kPanelSeconds);
    }
    if (!button->Object().IsActive()) {
        TapUi(tabButton);
        Frames();
    }
    const Ref<ui::ScrollView> list = button->GetInParent<ui::ScrollView>();
    // A list still gliding would carry the button off again after the scroll.
    list->StopMovement();
    list->ScrollIntoView(*button->Get<ui::Box>());
    return button->Object();
}

void Driver::CloseParameterPanel() {
    const Ref<EntityParametersUI> panel = engine::Find<EntityParametersUI>();
    if (!panel || !panel->IsOpen()) return;
    TapUi("Close Parameters Button");
    Frames();
}

// On success the finger is still down and the caller has to lift it.
SceneObject& Driver::DragOut(int finger, std::string_view item, Vec2 point) {
    const SceneObject& button = ShowItemButton(item);
    Show(point);
    // The point would drift away from under the finger.
    if (const auto camera = engine::Find<CameraControls>()) camera->StopGliding();

    engine::Tracked listener;
    Ref<SceneObject> ghost;
    ItemController::Instance()->Added.Add(&listener, [&ghost](Ref<BaseItemView> view) {
        // Later views, such as those of further parts, do not replace the first one.
        if (!ghost.WasSet()) ghost = view->Object();
    });
    DownUi(finger, button);
    Move(finger, point, kDragOutSeconds);
    // Once more, because a camera that follows something has moved the point meanwhile.
    Move(finger, point);
    if (ghost) return *ghost;
    // Lifted before the throw, so that the finger's number is free for the next command.
    Up(finger);
    throw CommandError(fmt::format("dragging \"{}\" spawned nothing", item));
}

SceneObject& Driver::Spawn(std::string_view item, Vec2 point) {
    const int finger = FreeFinger();
    // Held as a Ref because the item may be gone once the finger lets go; the test below relies on
    // that.
    const Ref<SceneObject> spawned = DragOut(finger, item, point);
    Up(finger);
    if (!spawned) throw CommandError(fmt::format("\"{}\" cannot be placed there", item));
    return *spawned;
}

void Driver::Arm(std::string_view item) { TapUi(ShowItemButton(item)); }

void Driver::PickTool(ToolModeType tool) {
    const SceneObject& button = ButtonOfType<ToolUiButton>(tool);
    // Read before the first tap, which makes the button active. Read later, it would leave the
    // menu open.
    const bool wasClosed = !button.IsActive();
    CloseParameterPanel();
    if (wasClosed) TapUi("Tool Button");
    TapUi(button);
    if (wasClosed) TapUi("Tool Button");
}

void Driver::Param(const SceneObject& object, std::string_view key, std::optional<float> value) {
    const auto parameters = object.GetInChildren<Game::Core::EntityParameters>();
    if (!parameters) throw CommandError(fmt::format("\"{}\" has no parameters", object.Name));
    // A value means a slider, none means a button: "scale" with 2 calls Set, "scale" alone calls
    // Press. A false result leads to the error below.
    if (value ? parameters->Set(key, *value) : parameters->Press(key)) return Frames();
    throw CommandError(fmt::format("\"{}\" has no {} named \"{}\"", object.Name, value ? "slider" : "button", key));
}

}  // namespace playtest
