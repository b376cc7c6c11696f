/*
 * Builds the overlays that lie above the game: the pre-ad pause, the offline notice, the ad
 * display and the review prompt. The first three are templates, registered under paths that their
 * own components name, while the review prompt is added straight to the scene. AddCard and
 * AddMessage give the pause, the notice and the prompt the same look. In the notice and the
 * prompt, the components sit on a root that stays active, and what they show is a child that
 * starts switched off.
 */
#include "content/services/overlays.h"

#include "content/ui/kit.h"
#include "game/services/ads/coffee_breakfast_view.h"
#include "game/services/connection/game_connection_checker.h"
#include "game/services/review/ask_for_review.h"
#include "platform/desktop/ad_display.h"
#include "platform/host_app.h"

namespace content {
namespace {

using Sources::ZentroPresenter::GameConnectionChecker;

// An ad covers the pre-ad overlay, and must stay closable when the network goes.
constexpr int kPreAdOrder = theme::kBlockingOrder;
constexpr int kOfflineOrder = theme::kBlockingOrder + 1;
constexpr int kAdOrder = theme::kBlockingOrder + 2;

constexpr float kCardTextWidth = 480.0f;
constexpr Vec2 kPictureSize{144.0f, 144.0f};
constexpr Vec2 kActionSize{216.0f, 68.0f};
constexpr int kStarCount = 5;

// A column in the middle of the screen.
SceneObject& AddCard(SceneObject& parent) {
    ui::StackLayout& column = kit::AddColumn(parent, "Card", {}, theme::kPadding);
    SceneObject& card = kit::Back(column);
    column.Padding = ui::Insets::All(36);
    column.Alignment = ui::kTop;
    return card;
}

// The caller has to know how many lines the text wraps to at 480 units, since the text is not
// measured here. The body gets 40 units for each line, so a count of 2 makes it 80 high.
void AddMessage(SceneObject& card, std::string_view title, std::string_view text, int lineCount) {
    constexpr float kLineHeight = 40.0f;
    kit::AddLabel(card, "Title", title, kit::Sized({kCardTextWidth, 52}), theme::kTitleText);
    ui::Label& body =
        kit::AddLabel(card, "Text", text, kit::Sized({kCardTextWidth, kLineHeight * static_cast<float>(lineCount)}),
                      theme::kBodyText, ui::kTop);
    body.Color = theme::kQuietText;
    body.Wraps = true;
}

void BuildPreAdOverlay(SceneObject& root) {
    kit::MakeCanvas(root, kPreAdOrder);
    kit::AddScrim(root);
    SceneObject& card = AddCard(root);
    kit::AddIcon(card, "Picture", "overlays/coffee", kit::Sized(kPictureSize));
    AddMessage(card, "Coffee break", "The game goes on after a short ad.", 1);

    auto& group = root.Add<ui::CanvasGroup>();
    // The view hides it only when it starts, which is after the first frame is drawn.
    group.Alpha = 0.0f;
    // Being invisible is not enough: the scrim covers the screen and would still catch the taps
    // meant for the game.
    group.BlocksPointers = false;
    root.Add<CoffeeBreakfastView>().fadeDuration = 0.2f;
}

void BuildOfflineOverlay(SceneObject& root) {
    // Used as a negative inset, which pushes every edge outwards. With the content at a tenth of
    // its size, the scrim still reaches 2000 units past each side.
    constexpr float kScrimOverhang = 20000.0f;
    kit::MakeCanvas(root, kOfflineOrder);
    SceneObject& content = kit::AddBox(root, "Offline Overlay");
    // Only the content is switched off. The checker is on the root, so it can run while the
    // overlay is hidden.
    content.SetActive(false);
    // Far larger than the screen, so that its edges are not seen while the overlay grows.
    kit::AddScrim(content).Box().Stretch(ui::Insets::All(-kScrimOverhang));
    SceneObject& card = AddCard(content);
    kit::AddIcon(card, "Picture", "overlays/offline", kit::Sized(kPictureSize));
    AddMessage(card, "No connection", "The game is paused. It goes on as soon as you are back online.", 2);

    auto& checker = root.Add<GameConnectionChecker>();
    checker._content = content;
    checker._exitMenu =
        kit::AddTextButton(card, "Retry Button", "Try again", kit::Sized(kActionSize), theme::kPrimaryButton);
}

void BuildAdDisplay(SceneObject& root) {
    // The close button with a margin above and below it, so the button fits the bar exactly.
    constexpr float kBarHeight = theme::kSmallButtonSize.y + 2 * theme::kScreenMargin;
    kit::MakeCanvas(root, kAdOrder);
    auto& display = root.Add<platform::AdDisplay>();
    // A child of the root and not of the backdrop, so a banner can show while the fullscreen part
    // is hidden.
    display.BannerPicture = kit::AddBox(root, "Banner Ad", {}).Add<ui::RawImage>();

    ui::Image& backdrop = kit::AddScrim(root, "Fullscreen Ad");
    backdrop.Color = theme::kOutline;
    display.Fullscreen = backdrop.Object();
    // The insets are left, right, top and bottom. The top one is the bar's height, which keeps the
    // picture clear of the title and the close button.
    SceneObject& frame =
        kit::AddBox(backdrop.Object(), "Frame",
                    kit::Fill({theme::kScreenMargin, theme::kScreenMargin, kBarHeight, theme::kScreenMargin}));
    display.FullscreenPicture = kit::AddBox(frame, "Picture", {}).Add<ui::RawImage>();
    kit::AddLabel(backdrop.Object(), "Title", "Advertisement", {ui::kTop, {}, {kCardTextWidth, kBarHeight}}).Color =
        theme::kQuietText;
    display.CloseButton = kit::AddIconButton(backdrop.Object(), "Close Ad Button", "actions/close",
                                             {ui::kTopRight, Vec2(-theme::kScreenMargin), theme::kSmallButtonSize});
}

}  // namespace

void DefineOverlays() {
    engine::DefineTemplate(CoffeeBreakfastView::kTemplatePath, BuildPreAdOverlay);
    engine::DefineTemplate(GameConnectionChecker::kTemplatePath, BuildOfflineOverlay);
    engine::DefineTemplate(platform::AdDisplay::kTemplatePath, BuildAdDisplay);
}

void AddReviewPrompt() {
    SceneObject& canvas = kit::AddCanvas("Review Canvas", theme::kPopupOrder + 1);
    SceneObject& panel = kit::AddScrim(canvas, "Review Panel").Object();
    // Hidden until something activates it; the components below are on the canvas and stay active
    // meanwhile.
    panel.SetActive(false);
    canvas.Add<AskForReviewWindow>();
    canvas.Add<AskForReviewView>().panel = panel;
    auto& review = canvas.Add<WriteReview>();
    review._androidAppId = platform::App().PackageName;

    SceneObject& card = AddCard(panel);
    SceneObject& stars = kit::AddRow(card, "Stars").Object();
    // Plain icons without click handlers, so tapping a star gives no rating.
    for (int star = 0; star < kStarCount; ++star) kit::AddIcon(stars, "Star", "overlays/star", kit::Sized({64, 64}));
    AddMessage(card, "Enjoying Quorb Vintle?", "A few words in the store help other players find it.", 2);

    SceneObject& actions = kit::AddRow(card, "Actions", {}, theme::kScreenMargin).Object();
    // The captured reference is to the panel in the scene, not to a local, so it stays valid after
    // this function returns.
    const auto close = [&panel] { panel.SetActive(false); };
    kit::AddTextButton(actions, "No Review Button", "No, thanks", kit::Sized(kActionSize)).Clicked.Add(&panel, close);
    ui::Button& rate =
        kit::AddTextButton(actions, "Review Button", "Rate the game", kit::Sized(kActionSize), theme::kPrimaryButton);
    // Both handlers run on a click. WriteReview is on the canvas, so hiding the panel does not
    // switch it off.
    rate.Clicked.Add(&review, &WriteReview::ShowReview);
    rate.Clicked.Add(&panel, close);
}

}  // namespace content
