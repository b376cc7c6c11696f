/*
 * Registers the two kinds of parameter row as templates and builds the floating panel that shows
 * them. AddParameterPanel fetches the templates by name, so DefineParameterPanel has to run before
 * it. The panel is a scroll view whose parts are handed to EntityParametersUI, along with the
 * templates, sounds and pick mask it works with. An animator on the panel answers the Open and
 * Close triggers and sets scale, opacity and touch through Pose.
 */
#include "content/ui/parameter_panel.h"

#include "content/interaction/interaction.h"
#include "content/materials/materials.h"
#include "content/ui/screen.h"
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "game/effects/sound/sound_profile.h"
#include "game/interaction/parameters/entity_parameters_ui.h"
#include "game/interaction/parameters/parameter_rows.h"

namespace content {
namespace {

constexpr std::string_view kButtonRow = "Ui/Parameter Button";
constexpr std::string_view kSliderRow = "Ui/Parameter Slider";

// The panel is this wide plus its padding on both sides, so a row exactly fills the space between.
constexpr float kRowWidth = 276.0f;
constexpr float kLineHeight = 50.0f;
constexpr float kSliderHeight = 34.0f;
constexpr float kRowGap = 4.0f;
constexpr float kTextIndent = 58.0f;
// Its height follows the rows.
constexpr Vec2 kPanelSize{kRowWidth + 2.0f * theme::kPadding, 500.0f};
constexpr float kCloseButtonOverhang = 0.6f;
// The rows start below the part of the close button that lies over the panel, so that it covers none of them.
constexpr float kRowsTop = theme::kSmallButtonSize.y * (1.0f - kCloseButtonOverhang) + kRowGap;
// From the tap to the panel: clear of half the widest item, a vehicle, at the starting zoom.
constexpr float kGapToItem = 150.0f;
// Row icons are laid out at this size, and scaled down by their frame.
constexpr Vec2 kIconSize{115.38f, 115.38f};
// Brings an icon of 115.38 down to about 32.3, which must fit in a line of kLineHeight and end
// before kTextIndent.
constexpr float kIconScale = 0.28f;

constexpr float kOpenSeconds = 0.16f;
constexpr float kCloseSeconds = 0.1f;
constexpr float kClosedScale = 0.85f;

// The icon and the name.
void AddHeading(ParameterRow& row, SceneObject& line) {
    // The frame is anchored and pivoted at its middle left, so scaling it down leaves its left
    // edge in place.
    SceneObject& frame = kit::AddBox(line, "Icon Frame", {ui::kMiddleLeft, {theme::kPadding + 2.0f, 0.0f}, kIconSize});
    frame.SetLocalScale(kIconScale);
    row.image = kit::AddIcon(frame, "Icon", "", {ui::kMiddleLeft, {}, kIconSize});
    row.nameText = kit::AddLabel(line, "Name", "", kit::Fill({.Left = kTextIndent}), theme::kBodyText, ui::kMiddleLeft);
}

// The heading goes under the face rather than the root, so that it moves with the face when the
// button is pressed.
void BuildButtonRow(SceneObject& root) {
    ui::Button& button = kit::MakeButton(root, kit::Sized({kRowWidth, kLineHeight}));
    auto& row = root.Add<ParameterButton>();
    AddHeading(row, button.Face->Object());
    button.Clicked.Add(&row, &ParameterButton::OnClick);
    SoundOnClick(button);
}

// The row is 50 + 34 = 84 tall. The heading keeps clear of the lower 34, which leaves it the same
// 50 line as a button row.
void BuildSliderRow(SceneObject& root) {
    kit::MakePanel(root, kit::Sized({kRowWidth, kLineHeight + kSliderHeight}), theme::kWell);
    auto& row = root.Add<ParameterSlider>();
    SceneObject& line = kit::AddBox(root, "Heading", kit::Fill({.Bottom = kSliderHeight}));
    AddHeading(row, line);
    row.valueText =
        kit::AddLabel(line, "Value", "", kit::Fill({.Right = theme::kPadding}), theme::kBodyText, ui::kMiddleRight);
    row.valueText->Color = theme::kAmber;

    // The slider starts one gap up into the heading's line and stops one gap short of the bottom.
    // The two cancel out: 84 - (50 - gap) - gap leaves exactly kSliderHeight.
    const ui::Insets belowHeading{theme::kPadding, theme::kPadding, kLineHeight - theme::kGap, theme::kGap};
    row.slider = kit::AddSlider(root, "Slider", kit::Fill(belowHeading));
    row.slider->Changed.Add(&row, &ParameterSlider::Slider);
}

// Growth is separate from alpha because the opening ease overshoots. The lerp must stay unclamped
// for that to show: a growth of 1.1 gives a scale of 0.85 + 0.15 * 1.1 = 1.015. The panel must
// already have its CanvasGroup.
void Pose(SceneObject& panel, float alpha, float growth, bool takesFingers) {
    panel.SetLocalScale(engine::LerpUnclamped(kClosedScale, 1.0f, growth));
    ui::CanvasGroup& group = *panel.Get<ui::CanvasGroup>();
    group.Alpha = alpha;
    group.BlocksPointers = takesFingers;
}

void AddOpenAndClose(SceneObject& panel) {
    panel.Add<ui::CanvasGroup>();
    // The Hidden state applies no pose, so the panel is put into the hidden one by hand.
    Pose(panel, 0.0f, 0.0f, false);

    // Opening takes fingers from its first step, while closing lets go of them at once, so a
    // fading panel can't be tapped.
    const auto open = [](SceneObject& object, float t) { Pose(object, t, Eased(engine::Ease::OutBack, t), true); };
    const auto close = [](SceneObject& object, float t) { Pose(object, 1.0f - t, 1.0f - t, false); };
    auto& animator = panel.Add<engine::Animator>();
    animator.UseRealTime = true;
    animator.States = {{.Name = "Hidden"},
                       {.Name = "Opening", .Seconds = kOpenSeconds, .Apply = open},
                       {.Name = "Closing", .Seconds = kCloseSeconds, .Apply = close}};
    // Nothing leads back to Hidden. Closing ends in the same pose, with alpha 0, growth 0 and no
    // touch, and the panel can rest there.
    animator.Transitions = {{.To = "Opening", .Trigger = "Open"}, {.To = "Closing", .Trigger = "Close"}};
}

}  // namespace

void DefineParameterPanel() {
    engine::DefineTemplate(kButtonRow, BuildButtonRow);
    engine::DefineTemplate(kSliderRow, BuildSliderRow);
}

void AddParameterPanel() {
    SceneObject& canvas = kit::AddCanvas("Parameter Canvas", theme::kFloatingOrder);
    canvas.Get<ui::Canvas>()->Mode = ui::CanvasMode::Camera;
    // It leaves room for the close button, which stands out from the panel's corner.
    SceneObject& area = kit::AddBox(canvas, "Parameter Area", kit::Fill(ui::Insets::All(2.0f * screen::kMargin)));
    SceneObject& panel = kit::AddPanel(area, "Parameter Panel", kit::Sized(kPanelSize)).Object();
    AddOpenAndClose(panel);

    const ui::Insets around{theme::kPadding, theme::kPadding, kRowsTop, theme::kPadding};
    ui::ScrollView& rows = kit::AddScrollView(panel, "Rows", kit::Fill(around));
    rows.Content->Get<ui::StackLayout>()->Spacing = kRowGap;
    // The longest list there is fits on the screen.
    rows.Scrollbar->Object().SetActive(false);
    // Takes back the strip that MakeScrollView set aside for the scrollbar, which is switched off
    // here; otherwise the rows would have less than their full width.
    rows.Viewport->Stretch();

    auto& parameters = panel.Add<EntityParametersUI>();
    parameters.panel = panel.Get<ui::Box>();
    parameters.content = rows.Content;
    parameters.parameterButton = Resources::Require<engine::Template>(kButtonRow);
    parameters.parameterSlider = Resources::Require<engine::Template>(kSliderRow);
    parameters.openSound = FindSound("interface/panel_open");
    parameters.closeSound = FindSound("interface/panel_close");
    parameters.pickMask = PickableLayers();
    parameters.sideGap = kGapToItem;

    // The positive offset pushes the button up and to the right, out of the corner. A button of 50
    // would stand 30 outside the panel and 20 inside, and kRowsTop is worked out from that inner
    // part.
    const kit::Spot corner{ui::kTopRight, theme::kSmallButtonSize * kCloseButtonOverhang, theme::kSmallButtonSize};
    kit::AddIconButton(panel, "Close Parameters Button", "actions/close", corner)
        .Clicked.Add(&parameters, &EntityParametersUI::ClosePanel);
}

}  // namespace content
