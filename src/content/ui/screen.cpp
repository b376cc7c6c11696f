/*
 * Assembles the main interface and works out where its movable parts go. DefineScreen must run
 * before AddScreen, because the parameter panel asks for templates registered there. AddScreen
 * marks the main canvas with a UIView, and MainInterface finds the canvas again by it. The layout
 * functions compute from the spots in `screen` and the current banner height; they measure y
 * upwards from the top edge, so places further down are more negative.
 */
#include "content/ui/screen.h"

#include "content/materials/materials.h"
#include "content/ui/inventory.h"
#include "content/ui/parameter_panel.h"
#include "game/effects/sound/sound_manager.h"
#include "game/interaction/clearing/clear_all.h"
#include "game/interaction/parameters/quick_buttons.h"
#include "game/interaction/tools/tool_ui_window.h"
#include "game/shell/config/global_config_controller.h"
#include "game/shell/widgets/ui_view.h"
#include "platform/ads.h"

namespace content {
namespace {

// The list is as wide as the button above it.
constexpr float kToolGap = 6.0f;
constexpr Vec2 kToolSize{theme::kButtonSize.x - 2.0f * kToolGap, theme::kButtonSize.y - kToolGap};

struct ToolKind {
    ToolModeType type;
    std::string_view name;
    std::string_view icon;
};

// The list shows the tools in this order, and the first one's icon is what the tool button starts
// with.
constexpr ToolKind kTools[] = {
    {ToolModeType::Move, "Move Tool", "tools/move"},
    {ToolModeType::Delete, "Delete Tool", "tools/delete"},
    {ToolModeType::Freeze, "Freeze Tool", "tools/freeze"},
    {ToolModeType::Activate, "Activate Tool", "tools/activate"},
};

constexpr auto kToolCount = static_cast<float>(std::size(kTools));
// Four tools have three gaps between them and one at each end, five in all. This has to match the
// padding and spacing AddToolPanel gives the column, since RecorderHome uses it to place a row
// below the list.
constexpr float kToolListHeight = kToolCount * kToolSize.y + (kToolCount + 1.0f) * kToolGap;

// Moves its box by the change in banner height and not to a fixed place, so whatever else
// positions the box is kept.
class BelowBanner : public ui::Element {
    void OnLateFrame() override {
        const float drop = BannerHeight();
        // If the banner grows from 0 to 50, the box goes down 50 once; the next frame subtracts 50
        // - 50 = 0. When the banner goes, 0 - 50 lifts the box back.
        Box().AnchoredPosition.y -= drop - std::exchange(_drop, drop);
    }

    float _drop = 0.0f;
};

void AddToolPanel(SceneObject& canvas) {
    SceneObject& panel = kit::AddBox(canvas, "Tool Panel");
    panel.Add<ToolUiWindow>();
    KeepBelowBanner(panel);

    ui::Button& current = kit::AddIconButton(panel, "Tool Button", kTools[0].icon, screen::kToolButton);
    SoundOnClick(current);
    auto& selected = current.Object().Add<ToolUiSelected>();
    selected._button = current;
    // The button's own background is an image too, so the icon is picked as the last one. An image
    // added after it under this button would be taken instead.
    selected._icon = current.GetAllInChildren<ui::Image>().back();

    ui::StackLayout& column = kit::AddColumn(panel, "Tool List", screen::kToolList, kToolGap);
    SceneObject& list = kit::Back(column);
    // Has to follow Back, which sets the wider theme padding.
    column.Padding = ui::Insets::All(kToolGap);
    list.Add<ToolUiContainer>();
    for (const ToolKind& tool : kTools) {
        ui::Button& button = kit::AddIconButton(list, std::string(tool.name), tool.icon, kit::Sized(kToolSize));
        SoundOnClick(button);
        button.Object().Add<ToolUiButton>().Type = tool.type;
    }
}

void AddClearButton(SceneObject& canvas) {
    ui::Button& button = kit::AddIconButton(canvas, "Clear Button", "actions/clear", screen::kClearButton);
    button.Object().Add<ClearAllView>().Button = button;
    button.Object().Add<ClearAllWindow>();
    KeepBelowBanner(button.Object());
}

// Each button starts fully transparent through a group of its own. Window has to be a component
// with a Button member that can be assigned from outside.
template <typename Window>
void AddQuickButton(SceneObject& row, std::string name, std::string_view icon) {
    ui::Button& button = kit::AddIconButton(row, std::move(name), icon, kit::Sized(theme::kLargeButtonSize));
    button.Object().Add<ui::CanvasGroup>().Alpha = 0.0f;
    button.Object().Add<Window>().Button = button;
}

void AddQuickButtons(SceneObject& canvas) {
    SceneObject& row = kit::AddRow(canvas, "Quick Buttons", screen::kQuickButtons).Object();
    AddQuickButton<ExtraActivateButtonWindow>(row, "Quick Activate Button", "tools/activate");
    AddQuickButton<ExtraFreezeButtonWindow>(row, "Quick Freeze Button", "tools/freeze");
}

}  // namespace

void DefineScreen() {
    DefineInventory();
    DefineParameterPanel();
}

void AddScreen() {
    SceneObject& canvas = kit::AddCanvas("Main Canvas");
    canvas.Add<UIView>();
    AddInventory(canvas);
    AddToolPanel(canvas);
    AddClearButton(canvas);
    AddQuickButtons(canvas);
    AddParameterPanel();
}

// Includes inactive objects, so the interface is found even while it is hidden. The result is
// dereferenced unchecked, so AddScreen must have run.
SceneObject& MainInterface() { return engine::Find<UIView>(Inactive::Include)->Object(); }

float BannerHeight() { return LiveConfig().BannersEnabled ? platform::kStandardBannerSize.y : 0.0f; }

void KeepBelowBanner(SceneObject& box) { box.Add<BelowBanner>(); }

// The x returned is an offset from the centred place, not a left edge. On a screen 1000 wide, a
// carousel of 400 would start at 300; were kMiddleLeft 350, it would start there and x would be
// 50. It drops by the banner's height only if its right edge plus a gap reaches into the banner's
// width at the right.
Vec2 screen::EventCarouselPosition(float screenWidth) {
    const float width = kEventCarousel.Size.x;
    const float centredLeft = (screenWidth - width) * 0.5f;
    const float left = std::max(centredLeft, kMiddleLeft);
    const bool meetsBanner = left + width + theme::kGap > screenWidth - platform::kStandardBannerSize.x;
    return {left - centredLeft, kEventCarousel.Position.y - (meetsBanner ? BannerHeight() : 0.0f)};
}

// Picks a place for the recorder, falling back to the row under the carousel. That row is as wide
// as the space between the left and right columns, but never narrower than the recorder's own
// size.
kit::Spot screen::RecorderHome(Vec2 screenSize, bool keepsToTheTop) {
    const float height = kRecorder.Size.y;
    const float middle = std::max(kRecorder.Size.x, screenSize.x - kMiddleLeft - kRightColumnWidth);
    const float belowCarousel = EventCarouselPosition(screenSize.x).y - kEventCarousel.Size.y - theme::kGap;
    kit::Spot topRow{kRecorder.Anchor, {kRecorder.Position.x, belowCarousel}, {middle, height}};
    if (keepsToTheTop) return topRow;

    const float toolListBottom = kToolList.Position.y - BannerHeight() - kToolListHeight;
    const float inventoryBottom = kInventory.Position.y - kInventory.Size.y;
    // The widest first: across the screen below the tool list when it is open, then below the inventory.
    const kit::Spot rows[] = {
        {kRecorder.Anchor, {-kMargin, toolListBottom - theme::kGap}, {screenSize.x - 2.0f * kMargin, height}},
        {kRecorder.Anchor,
         {-kRightColumnWidth, inventoryBottom - theme::kGap},
         {screenSize.x - kMargin - kRightColumnWidth, height}},
    };
    for (const kit::Spot& row : rows) {
        // Negating y gives the depth of the row's top. A row at -300 with a height of 60, a gap of
        // 10 and bottom controls reaching up 120 needs a screen at least 490 high. It must also be
        // wider than the top row, or moving down gains nothing.
        const bool clearsTheBottom = -row.Position.y + height + theme::kGap + kBottomControlsTop <= screenSize.y;
        if (clearsTheBottom && row.Size.x > middle) return row;
    }
    return topRow;
}

// Asks for the recorder's top row whatever the screen could hold, so the depth doesn't jump when
// the recorder moves lower. Both candidates are positive distances from the top edge to a panel's
// bottom.
float screen::TopPanelsDepth(Vec2 screenSize) {
    const kit::Spot recorder = RecorderHome(screenSize, true);
    const float toolButtonBottom = -kToolButton.Position.y + BannerHeight() + kToolButton.Size.y;
    return std::max(recorder.Size.y - recorder.Position.y, toolButtonBottom);
}

// The sound is looked up once, when the button is wired, but the manager at each click. A click
// with no manager present is simply silent.
void SoundOnClick(ui::Button& button, std::string_view sound) {
    button.Clicked.Add([profile = FindSound(sound)] {
        if (const auto sounds = Game::Audio::SoundManager::Instance()) sounds->Play2D(profile);
    });
}

}  // namespace content
