/*
 * For each item type this builds sorted rows of buttons, registers every button with its item in
 * the UiItemController, and moves the rows under the type's tab. Building and each later
 * activation start staggered fades, whose handles are kept so that the next activation can stop
 * them. The inventory's tabs must be paired beforehand, since a type without a tab gets only an
 * error in the log.
 */
#include "game/interaction/inventory/ui_item_router.h"

#include <charconv>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "game/interaction/inventory/button_styling.h"
#include "game/interaction/inventory/inventory_window.h"
#include "game/interaction/inventory/item_button.h"
#include "game/interaction/inventory/ui_item_controller.h"
#include "game/shell/loop/coroutine_controller.h"
#include "game/shell/ui_controller.h"

namespace {

constexpr int kButtonsPerRow = 3;
constexpr float kFadeStagger = 0.05f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kNoNumber = std::numeric_limits<int>::max();

Ref<InventoryWindow> Inventory() { return UiController::Instance()->GetWindow<InventoryWindow>(); }

void TweenToOpaque(ui::CanvasGroup& group) {
    engine::TweenValue(group, 0.0f, 1.0f, kFadeSeconds, engine::Ease::Linear,
                       [&group](float alpha) { group.Alpha = alpha; });
}

Routine Cooldown(Ref<ui::CanvasGroup> group, float delay) {
    // Transparent before the wait, so the button stays unseen until its turn.
    group->Alpha = 0.0f;
    co_await engine::Seconds(delay);
    // The button may have been destroyed during the wait.
    if (group) TweenToOpaque(*group);
}

}  // namespace

ItemButton& UiItemWindow::Create(Ref<engine::Sprite> sprite, SceneObject& parent) const {
    ItemButton& button = *_buttonTemplate->Instantiate({.Parent = parent}).Get<ItemButton>();
    button.UpdateSprite(sprite);
    return button;
}

void UiItemRouter::Init() {
    for (const auto& [type, items] : LibraryItemController::Instance()->ItemsByTypes()) CreateUi(type, items);
    Inventory()->Activated.Add(this, &UiItemRouter::OnActivated);
}

void UiItemRouter::CreateUi(ItemType type, LibraryItems items) {
    const Ref<TabView> tab = Inventory()->GetTabByType(type);
    if (!tab) {
        Log::Error(
            "[UiItemRouter] TabView for ItemType {0} not found! "
            "Ensure a TabButton has this type and a matching TabView exists.",
            ItemTypeName(type));
        return;
    }

    const Ref<UiItemWindow> window = UiController::Instance()->GetWindow<UiItemWindow>();
    // Items with equal keys keep their order, and the sorted order is also that of registration.
    std::ranges::stable_sort(items, {}, GetSortKey);
    std::vector<Ref<SceneObject>> rows;
    int count = 0;
    for (const Ref<BaseLibraryItem>& item : items) {
        // Counts 0, 3 and 6 begin a row, so seven items make rows of 3, 3 and 1.
        if (count % kButtonsPerRow == 0) rows.emplace_back(InventoryWindow::CreateHorizontalGroup());
        ItemButton& button = window->Create(item->Sprite, *rows.back());
        ButtonBaseLibraryItemVisitor styling(button);
        item->Accept(styling);
        UiItemController::Instance()->AddItem(item, button);
        FadeIn(button, ++count);
    }
    // Only now: under a hidden tab the buttons would not be created, and would not record their colours.
    for (const Ref<SceneObject>& row : rows) row->SetParent(tab->GetPoint(), engine::Keep::LocalPose);
    // Raised once for each type that has a tab, when its rows are in place.
    UiItemController::Instance()->EndAddItems();
}

// Compared from left to right: names with a leading "p" come after the rest, then lower numbers
// come first, then the name decides. "2_Box" gives {0, 2} and stands before "10_Box" with {0, 10},
// which plain text order would reverse; "p3_Gun" gives {1, 3}.
std::tuple<int, int, std::string> UiItemRouter::GetSortKey(Ref<BaseLibraryItem> item) {
    if (!item || item->Name.empty()) return {1, kNoNumber, ""};
    const std::string& name = item->Name;
    const int group = name.front() == 'p' || name.front() == 'P' ? 1 : 0;
    int number = kNoNumber;
    // When no number can be read, from_chars leaves kNoNumber, which sorts last in the group. It
    // would accept a minus sign, so such names are kept from it. For the name "p" alone, index 1
    // reads the string's closing null, which is allowed.
    if (name[group] != '-') std::from_chars(name.data() + group, name.data() + name.size(), number);
    return {group, number, name};
}

void UiItemRouter::OnActivated(Ref<TabView> tab) {
    // A fade still waiting from before would otherwise run beside the new one on the same button.
    StopFades();
    int count = 0;
    for (const Ref<ItemButton>& button : tab->GetAllInChildren<ItemButton>()) FadeIn(button, ++count);
}

void UiItemRouter::FadeIn(Ref<ItemButton> button, int count) {
    // Such a button shows at once, though the callers still count it.
    if (!button->canvasGroup) return;
    // Counts start at 1, so the first button waits 0.05 seconds and the tenth 0.5.
    const float delay = kFadeStagger * static_cast<float>(count);
    _fades.push_back(CoroutineController::Instance()->RunCoroutine(Cooldown(button->canvasGroup, delay)));
}

void UiItemRouter::StopFades() {
    for (engine::RoutineHandle& fade : _fades) fade.Stop();
    _fades.clear();
}
