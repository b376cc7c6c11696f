/*
 * Builds the carousel of small event tiles in the main interface and, on a popup canvas of its
 * own, the panel for the full ones. Both start without tiles: EventWindow gets the carousel's
 * content and the panel, and so ties the two together. The carousel is therefore built first.
 * Within it, SwipeMenu is given the scroll view's scrollbar and content, and the arrow buttons
 * call it.
 */
#include "content/services/events.h"

#include "content/materials/materials.h"
#include "content/ui/screen.h"
#include "game/effects/sound/sound_player.h"
#include "game/services/carousel/swipe_menu.h"
#include "game/services/events/event_window.h"

namespace content {
namespace {

constexpr Vec2 kCarouselSize = screen::kEventCarousel.Size;
constexpr Vec2 kArrowSize{36.0f, 60.0f};
// Wide enough for the edges of the pages on either side to show.
constexpr float kViewportWidth = kCarouselSize.x - 2 * (kArrowSize.x + theme::kGap);
constexpr float kPanelHeadingHeight = 64.0f;
constexpr float kPanelRimWidth = 4.0f;

// Follows the screen's width and the banner.
class CarouselPlacement : public ui::Element {
    // Set anew in every late frame, so the position that the panel is created with does not last.
    void OnLateFrame() override { Box().AnchoredPosition = screen::EventCarouselPosition(Box().ParentBox()->Width()); }
};

void AddPages(SceneObject& carousel, SwipeMenu& menu) {
    const kit::Spot spot{ui::kTop, {0, -theme::kGap}, {kViewportWidth, kCarouselSize.y - 2 * theme::kGap}};
    ui::ScrollView& pages = kit::AddScrollView(carousel, "Event Pages", spot, ui::kHorizontal);
    // The row stops when it is let go, with no coasting of its own beside SwipeMenu, which holds
    // the scrollbar.
    pages.HasInertia = false;
    menu.scrollbar = pages.Scrollbar->Object();
    menu.content = pages.Content->Object();

    // With these margins, each page is in the middle when the scrollbar is at its position.
    auto& row = *menu.content->Get<ui::StackLayout>();
    const float margin = (kViewportWidth - kSmallTileSize.x) * 0.5f;
    row.Padding = {.Left = margin, .Right = margin};
    // Negative, so neighbouring tiles overlap and the step from one page to the next is a tile's
    // width less the padding.
    row.Spacing = -theme::kPadding;
    row.Alignment = ui::kMiddleLeft;
    row.StretchesAcross = false;
}

SwipeMenu& AddCarousel() {
    SceneObject& carousel = kit::AddPanel(MainInterface(), "Event Carousel", screen::kEventCarousel).Object();
    carousel.Add<CarouselPlacement>();
    auto& menu = carousel.Add<SwipeMenu>();
    AddPages(carousel, menu);
    // The gap at the edge and the arrow's 36 units are just what kViewportWidth leaves free on
    // each side, so the arrows do not cover the pages.
    kit::AddPictureButton(carousel, "Previous Event Button", "actions/arrow_left",
                          {ui::kMiddleLeft, {theme::kGap, theme::kGap}, kArrowSize})
        .Clicked.Add(&menu, &SwipeMenu::SwipeLeft);
    kit::AddPictureButton(carousel, "Next Event Button", "actions/arrow_right",
                          {ui::kMiddleRight, {-theme::kGap, theme::kGap}, kArrowSize})
        .Clicked.Add(&menu, &SwipeMenu::SwipeRight);

    menu._soundPlayer = carousel.Add<Game::Audio::SoundPlayer>();
    menu._soundPlayer->mode = Game::Audio::SoundPlayer::PlayMode::TwoD;
    menu._soundPlayer->profile = FindSound("interface/page");
    carousel.Add<SwipeMenuWindow>();
    return menu;
}

// Two nested columns make the panel: the outer one shows as a rim, 4 units wide, around the card
// inside it. EventPanel sits on the rim's object, so that switching that object off takes the
// whole panel along.
EventPanel& AddEventPanel(SceneObject& canvas) {
    // The light rim sets it off from the panels that it overlaps.
    ui::StackLayout& rim = kit::AddColumn(canvas, "Event Panel");
    auto& panel = kit::Back(rim, theme::kSlot).Add<EventPanel>();
    rim.Padding = ui::Insets::All(kPanelRimWidth);
    ui::StackLayout& column = kit::AddColumn(rim.Object(), "Card");
    SceneObject& card = kit::Back(column);
    column.Padding = {.Left = 24, .Right = 24, .Top = 14, .Bottom = 26};
    // Widens the heading, which is created only one tile wide, to the width of the row of tiles
    // below it. That keeps the close button at the card's right edge.
    column.StretchesAcross = true;

    SceneObject& heading = kit::AddBox(card, "Heading", kit::Sized({kFullTileSize.x, kPanelHeadingHeight}));
    kit::AddLabel(heading, "Title", "Events", kit::Fill({.Left = 4}), theme::kTitleText, ui::kMiddleLeft);
    ui::Button& cross = kit::AddIconButton(heading, "Close Events Button", "actions/close",
                                           {ui::kMiddleRight, {}, theme::kSmallButtonSize});

    SoundOnClick(cross, "interface/panel_close");
    panel._cross = cross.Object().Add<EventCloseButton>();
    // An empty row, which the panel keeps as the place for the full tiles.
    panel._content = kit::AddRow(card, "Event Views", {}, theme::kPadding).Object();
    return panel;
}

}  // namespace

void AddEventWindow() {
    const SwipeMenu& carousel = AddCarousel();
    SceneObject& canvas = kit::AddCanvas("Event Window", theme::kPopupOrder);
    auto& window = canvas.Add<EventWindow>();
    window._smallContent = carousel.content;
    window._eventPanel = AddEventPanel(canvas);
}

}  // namespace content
