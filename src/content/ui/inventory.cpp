/*
 * Builds the inventory: a row of tab buttons above one scrolling list for each kind of item, and a
 * button that folds it all away. The item buttons are not made here but from a template, which
 * DefineInventory must have registered before AddInventory asks for it. Once such a button starts,
 * SlotDresser looks up its item to write the caption and fit the icon. Tabs switch through the
 * window's Activated event, to which every tab button listens.
 */
#include "content/ui/inventory.h"

#include "content/ui/screen.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "game/interaction/inventory/inventory_window.h"
#include "game/interaction/inventory/item_button.h"
#include "game/interaction/inventory/ui_item_controller.h"
#include "game/interaction/inventory/ui_item_router.h"
#include "game/shell/widgets/refresh_layout.h"

namespace content {
namespace {

constexpr std::string_view kButtonTemplate = "Ui/Item Button";
constexpr theme::Skin kSlotLight{"skin/slot_light", theme::kSlot.Border};
constexpr Vec2 kSlotSize{96.0f, 96.0f};
constexpr Vec2 kIconRoom{84.0f, 80.0f};
constexpr float kCaptionHeight = 24.0f;
constexpr float kCaptionText = 16.0f;
// Six buttons and the five gaps between them make a row 340 units wide.
constexpr Vec2 kTabButtonSize{55.0f, 58.0f};
constexpr float kTabGap = 2.0f;
// Room for a caption, which is wider than its slot.
constexpr float kRowIndent = 3.0f;
constexpr float kFoldSeconds = 0.2f;

struct TabKind {
    ItemType type;
    // Pairs the button with its view.
    std::string_view word;
    std::string_view icon;
};

constexpr TabKind kTabs[] = {
    {ItemType::Character, "Life", "tabs/characters"},  {ItemType::Weapon, "Melee", "tabs/melee"},
    {ItemType::Block, "Blocks", "tabs/blocks"},        {ItemType::Firearm, "Firearms", "tabs/firearms"},
    {ItemType::Syringes, "Syringes", "tabs/syringes"}, {ItemType::Transport, "Vehicles", "tabs/vehicles"},
};

// The tab and the icon say that it is a syringe, and its whole name would not fit.
std::string_view CaptionOf(const BaseLibraryItem& item) {
    // A name without that word is kept whole, since find then returns npos and substr runs to the
    // end.
    const std::string_view name = WithoutSortingPrefix(item.Name);
    return name.substr(0, name.find(" Syringe"));
}

// Names a button after its item, and scales the icon's frame so that an icon of any shape fits the slot.
class SlotDresser : public Component {
public:
    Ref<ui::Label> Caption;

    // Left until the start because the caption and the icon's size depend on the item, which the
    // template does not know. By then the controller must be able to find the button's item, and
    // the icon must have its sprite.
    void OnStart() override {
        const Ref<ItemButton> button = Get<ItemButton>();
        Caption->SetText(CaptionOf(*UiItemController::Instance()->GetSelectedItem(button)));

        const ui::Image& icon = *button->Icon;
        // How many times larger the icon could be drawn, across and down, before it outgrows its
        // room.
        const Vec2 room = kIconRoom / icon.Box().BoundsInParent().Size();
        // The width leaves out the icon's own scale, so that is multiplied in to get the size at
        // which a pixel is drawn now.
        const float unitsPerPixel = icon.Box().Width() * icon.Object().LocalScale().x / icon.Sprite->PixelSize().x;
        // Pixel art is cleanest at a whole number of units for each pixel.
        const float fitting = std::min(room.x, room.y) * unitsPerPixel;
        // A 24 pixel square icon drawn at 24 units could take 3.33 units a pixel and gets 3, so it
        // ends 72 wide. One of 32 pixels could take 2.5 and keeps that, while one of 16 could take
        // 5 and is held to 4.
        const float chosen =
            fitting < kMinWholeUnitsPerPixel ? fitting : std::min(std::floor(fitting), kMaxUnitsPerPixel);
        // Scales the frame and not the icon, whose own scale is already counted in unitsPerPixel.
        icon.Object().Parent()->SetLocalScale(chosen / unitsPerPixel);
    }

private:
    // Below this, rounding down would cost too much of the icon's size.
    static constexpr float kMinWholeUnitsPerPixel = 3.0f;
    static constexpr float kMaxUnitsPerPixel = 4.0f;
};

// Slides the inventory off the screen, and back.
class Drawer : public ui::Element {
public:
    Ref<ui::Image> Arrow;

    // Flips the state at once and lets the box follow, so a tap during the slide turns it around
    // from where it is.
    void Toggle() {
        _isFolded = !_isFolded;
        Arrow->Sprite = engine::LoadIcon(_isFolded ? "actions/unfold" : "actions/fold");
        // Folded, the box lies just beyond the screen's left edge. The fold button stands outside
        // the box's right edge, so it stays in view to bring the inventory back.
        const float target = _isFolded ? -Box().Width() : screen::kInventory.Position.x;
        // Otherwise an unfinished slide would go on setting the same position towards the old
        // target.
        engine::KillTweens(*this);
        const auto slide = [this](float x) { Box().AnchoredPosition.x = x; };
        // Real time lets the drawer move even while the game's time is stopped or slowed.
        engine::TweenValue(*this, Box().AnchoredPosition.x, target, kFoldSeconds, engine::Ease::OutQuad, slide)
            .UsesRealTime = true;
    }

private:
    bool _isFolded = false;
};

void BuildItemButton(SceneObject& root) {
    kit::MakeBox(root, kit::Sized(kSlotSize + Vec2(0.0f, kCaptionHeight)));
    auto& button = root.Add<ItemButton>();
    button.canvasGroup = root.Add<ui::CanvasGroup>();

    button._buttonGraphic = kit::AddPanel(root, "Slot", {ui::kTop, {}, kSlotSize}, theme::kSlot);
    SceneObject& slot = button._buttonGraphic->Object();
    button._lightGraphic = kit::AddPanel(slot, "Light", kit::Fill(), kSlotLight);
    // Invisible until its colour is changed; it lies over the slot and fills it.
    button._lightGraphic->Color = engine::kClear;
    // The frame between the slot and the icon is what SlotDresser scales.
    button.Icon = kit::AddIcon(kit::AddBox(slot, "Icon Frame", {}), "Icon", "");

    const kit::Spot below{ui::kBottom, {}, {kSlotSize.x + theme::kGap, kCaptionHeight}};
    ui::Label& caption = kit::AddLabel(root, "Caption", "", below, kCaptionText);
    caption.Color = theme::kQuietText;
    root.Add<SlotDresser>().Caption = caption;
}

// Needs the window's viewport, since the list is created inside it. The list and the button share
// the kind's word in their names, "Melee Tab" and "Melee Tab Button" for instance.
void AddTab(InventoryWindow& window, SceneObject& buttons, const TabKind& kind) {
    ui::ScrollView& list =
        kit::AddScrollView(window._viewport->Object(), fmt::format("{} Tab", kind.word), kit::Fill());
    auto& rows = *list.Content->Get<ui::StackLayout>();
    rows.Alignment = ui::kTopLeft;
    rows.Padding.Left = kRowIndent;
    list.Content->Object().Add<Pellimor::RefreshLayout>();
    list.Scrollbar->Handle->Object().Add<SliderHandler>();
    const Ref<TabView> view = list.Object().Add<TabView>();

    ui::Button& button =
        kit::AddIconButton(buttons, fmt::format("{} Tab Button", kind.word), kind.icon, kit::Sized(kTabButtonSize));
    auto& tabButton = button.Object().Add<TabButton>();
    tabButton.Type = kind.type;
    button.Clicked.Add(&tabButton, &TabButton::OnClick);
    SoundOnClick(button, "interface/page");
    // Each button compares the shown view with its own, so one event arms the right button and
    // disarms the rest.
    window.Activated.Add(&button, [&button, view](Ref<TabView> shown) { button.SetArmed(shown == view); });
}

void AddFoldButton(SceneObject& inventory) {
    const Vec2 besidePanel{theme::kSmallButtonSize.x + theme::kGap, 0.0f};
    ui::Button& button = kit::AddIconButton(inventory, "Fold Button", "actions/fold",
                                            {ui::kTopRight, besidePanel, theme::kSmallButtonSize});
    auto& drawer = inventory.Add<Drawer>();
    // Counts on the icon being the last image under the button; an image added after it would be
    // taken for the arrow.
    drawer.Arrow = button.GetAllInChildren<ui::Image>().back();
    button.Clicked.Add(&drawer, &Drawer::Toggle);
    SoundOnClick(button);
}

}  // namespace

void DefineInventory() { engine::DefineTemplate(kButtonTemplate, BuildItemButton); }

void AddInventory(SceneObject& canvas) {
    SceneObject& inventory = kit::AddBox(canvas, "Inventory", screen::kInventory);
    inventory.Add<UiItemWindow>()._buttonTemplate = Resources::Require<engine::Template>(kButtonTemplate);
    auto& window = inventory.Add<InventoryWindow>();

    SceneObject& panel = kit::AddPanel(inventory, "Panel", kit::Fill()).Object();
    SceneObject& buttons = kit::AddRow(panel, "Tab Buttons", {ui::kTop, {0.0f, -theme::kPadding}}, kTabGap).Object();
    buttons.Add<TabButtonsManager>();

    ui::Insets belowButtons = ui::Insets::All(theme::kPadding);
    // The buttons start one padding below the panel's top, so the lists start below that padding,
    // the buttons' 58 units and a second padding.
    belowButtons.Top += kTabButtonSize.y + theme::kPadding;
    // Has to be set before the loop, because AddTab puts its lists in here.
    window._viewport = kit::AddBox(panel, "Tabs", kit::Fill(belowButtons)).Get<ui::Box>();
    for (const TabKind& kind : kTabs) AddTab(window, buttons, kind);
    AddFoldButton(inventory);
}

}  // namespace content
