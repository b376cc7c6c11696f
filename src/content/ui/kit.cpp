/*
 * Builds interface widgets by hanging engine components on scene objects. The Make functions dress
 * an object they are handed, while the Add functions create a named child first and then dress
 * that. A Spot becomes a real placement in MakeBox, and a skin becomes an image in Dress, so a
 * change to either reaches nearly every widget. Composite widgets build their parts and store them
 * in the component they return, which is how callers reach a button's Face or a scroll view's
 * Content. Nothing is remembered between calls.
 */
#include "content/ui/kit.h"

#include "engine/render/sprite.h"

namespace content::kit {
namespace {

// The skin has a lip along its lower edge, so what it carries sits a little high.
constexpr ui::Insets kFaceMargins{0.0f, 0.0f, 0.0f, 4.0f};
// How much of a button's face its icon spans on each axis; the rest is an even border.
constexpr float kIconShare = 0.72f;
constexpr float kTrackHeight = 16.0f;
// AddSlider also takes this off the rail's length, so a larger handle shortens its travel.
constexpr float kSliderHandleSize = 36.0f;

ui::Image& Dress(SceneObject& object, const theme::Skin& skin) {
    auto& image = object.Add<ui::Image>(engine::LoadIcon(skin.Icon));
    image.Border = skin.Border;
    return image;
}

// Unseen, but there for a finger to land on.
void CatchFingers(SceneObject& object) { object.Add<ui::Image>().Color = engine::kClear; }

ui::Box& AddChildBox(SceneObject& parent, std::string name, const Spot& spot) {
    return MakeBox(parent.AddChild(std::move(name)), spot);
}

// Centred on its anchor, wherever that goes.
ui::Box& AddKnob(SceneObject& parent, std::string name, std::string_view icon, float size) {
    return AddIcon(parent, std::move(name), icon, Sized(Vec2(size))).Box();
}

// A spot with margins already gets its size from the parent, so only a spot without them gets a
// fitter to shrink it to its items. AddScrollContent relies on this: it asks for a filled stack,
// gets no fitter, and adds one of its own for a single axis.
ui::StackLayout& AddStack(SceneObject& parent, std::string name, const Spot& spot, ui::Axis direction, float gap) {
    SceneObject& object = AddBox(parent, std::move(name), spot);
    auto& stack = object.Add<ui::StackLayout>(direction, gap);
    stack.Alignment = direction == ui::kHorizontal ? ui::kMiddleLeft : ui::kTop;
    if (!spot.Margins) object.Add<ui::SizeFitter>();
    return stack;
}

ui::Box& AddScrollContent(SceneObject& viewport, ui::Axis direction) {
    const bool isVertical = direction == ui::kVertical;
    ui::Box& content = AddStack(viewport, "Content", Fill(), direction, theme::kGap).Box();
    // Undoes the fill that AddStack was given: the box shrinks to nothing at the top left corner,
    // and the anchors then stretch it along one edge. A column thus takes the viewport's width and
    // lets its fitter set the height; a row takes the viewport's height and fits its width.
    content.Place(ui::kTopLeft, {}, {});
    content.SetAnchors(isVertical ? ui::kTopLeft : ui::kBottomLeft, isVertical ? ui::kTopRight : ui::kTopLeft);
    content.Object().Add<ui::SizeFitter>(!isVertical, isVertical);
    return content;
}

// The size is zero along the scroll direction because the anchors supply the length. A vertical
// track is (kScrollbarWidth, 0) at the bottom right, and anchoring it up to the top right makes it
// as tall as the parent.
ui::Scrollbar& AddScrollbar(SceneObject& parent, ui::Axis direction) {
    const bool isVertical = direction == ui::kVertical;
    const Vec2 corner = isVertical ? ui::kBottomRight : ui::kBottomLeft;
    const Vec2 size = (isVertical ? engine::kRight : engine::kUp) * theme::kScrollbarWidth;
    ui::Box& track = AddPanel(parent, "Scrollbar", {corner, {}, size}, theme::kScrollbarTrack).Box();
    track.SetAnchors(corner, isVertical ? ui::kTopRight : ui::kBottomRight);

    auto& scrollbar = track.Object().Add<ui::Scrollbar>();
    scrollbar.Direction = direction;
    scrollbar.Handle = AddPanel(track.Object(), "Handle", Fill(), theme::kScrollbarHandle).Box();
    return scrollbar;
}

}  // namespace

// Margins win: when they are given, the spot's anchor, position and size are ignored. An object
// that already has a box keeps it and is only placed anew.
ui::Box& MakeBox(SceneObject& object, const Spot& spot) {
    auto& box = object.GetOrAdd<ui::Box>();
    return spot.Margins ? box.Stretch(*spot.Margins) : box.Place(spot.Anchor, spot.Position, spot.Size);
}

// Only the horizontal halves of the anchors and the pivot are replaced. The vertical ones are read
// back and passed on, so the box must have been placed before this is called.
ui::Box& StretchAcross(ui::Box& box, float left, float right) {
    box.SetAnchors({0.0f, box.AnchorMin().y}, {1.0f, box.AnchorMax().y});
    box.SetPivot({0.0f, box.Pivot().y});
    box.SetMargins(ui::kHorizontal, left, right);
    return box;
}

ui::Canvas& MakeCanvas(SceneObject& object, int sortingOrder) {
    object.GetOrAdd<ui::Box>();
    auto& canvas = object.Add<ui::Canvas>();
    canvas.SortingOrder = sortingOrder;
    canvas.ReferenceHeight = theme::kReferenceHeight;
    canvas.SmallestWidth = theme::kSmallestWidth;
    return canvas;
}

ui::Image& MakePanel(SceneObject& object, const Spot& spot, const theme::Skin& skin) {
    MakeBox(object, spot);
    return Dress(object, skin);
}

// The resting sprite comes from the given skin, but the pressed and armed sprites come from the
// theme whatever the skin. The border also stays that of the given skin in all three looks.
ui::Button& MakeButton(SceneObject& object, const Spot& spot, const theme::Skin& skin) {
    ui::Image& background = MakePanel(object, spot, skin);
    auto& button = object.Add<ui::Button>();
    button.Background = background;
    button.RestSprite = background.Sprite;
    button.PressedSprite = engine::LoadIcon(theme::kPressedButton.Icon);
    button.ArmedSprite = engine::LoadIcon(theme::kArmedButton.Icon);
    button.Face = AddChildBox(object, "Face", Fill(kFaceMargins));
    return button;
}

// The viewport gives up a strip on the right of a column, or along the bottom of a row, for the
// scrollbar and half a gap. The scrollbar is a child of the view and not of the viewport, so the
// clip doesn't touch it.
ui::ScrollView& MakeScrollView(SceneObject& object, const Spot& spot, ui::Axis direction) {
    MakeBox(object, spot);
    ui::Insets margins;
    (direction == ui::kVertical ? margins.Right : margins.Bottom) = theme::kScrollbarWidth + theme::kGap / 2.0f;
    SceneObject& viewport = AddBox(object, "Viewport", Fill(margins));
    viewport.Add<ui::Clip>();
    // Without an image here, a drag that starts between two items would find nothing to land on.
    CatchFingers(viewport);

    auto& view = object.Add<ui::ScrollView>();
    view.Direction = direction;
    view.Viewport = viewport.Get<ui::Box>();
    view.Content = AddScrollContent(viewport, direction);
    view.Scrollbar = AddScrollbar(object, direction);
    return view;
}

SceneObject& AddCanvas(std::string name, int sortingOrder) {
    return MakeCanvas(engine::CreateObject(std::move(name)), sortingOrder).Object();
}

SceneObject& AddBox(SceneObject& parent, std::string name, const Spot& spot) {
    return AddChildBox(parent, std::move(name), spot).Object();
}

ui::Image& AddPanel(SceneObject& parent, std::string name, const Spot& spot, const theme::Skin& skin) {
    return MakePanel(parent.AddChild(std::move(name)), spot, skin);
}

ui::Image& AddScrim(SceneObject& parent, std::string name) {
    auto& image = AddBox(parent, std::move(name)).Add<ui::Image>();
    image.Color = theme::kScrim;
    return image;
}

ui::Image& AddIcon(SceneObject& parent, std::string name, std::string_view icon, const Spot& spot) {
    auto& image = AddBox(parent, std::move(name), spot).Add<ui::Image>();
    if (!icon.empty()) image.Sprite = engine::LoadIcon(icon);
    image.PreserveAspect = true;
    // Images stop fingers unless told otherwise, which CatchFingers depends on. An icon has to let
    // them through to the button or slider it decorates.
    image.BlocksPointers = false;
    return image;
}

ui::Label& AddLabel(SceneObject& parent, std::string name, std::string_view text, const Spot& spot, float fontSize,
                    Vec2 alignment) {
    auto& label = AddBox(parent, std::move(name), spot).Add<ui::Label>();
    label.SetText(text);
    label.FontSize = fontSize;
    label.Alignment = alignment;
    label.Color = theme::kText;
    label.Underlay = theme::kOutline;
    return label;
}

ui::Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon, const Spot& spot) {
    ui::Button& button = MakeButton(parent.AddChild(std::move(name)), spot);
    ui::Box& picture = AddIcon(button.Face->Object(), "Icon", icon, Fill()).Box();
    // The icon fills the span between its anchors, so it scales with the face: with a share of
    // 0.72 they run from 0.14 to 0.86, and a face 100 wide shows an icon 72 wide.
    picture.SetAnchors(ui::kCenter - kIconShare / 2.0f, ui::kCenter + kIconShare / 2.0f);
    return button;
}

ui::Button& AddTextButton(SceneObject& parent, std::string name, std::string_view text, const Spot& spot,
                          const theme::Skin& skin) {
    ui::Button& button = MakeButton(parent.AddChild(std::move(name)), spot, skin);
    AddLabel(button.Face->Object(), "Label", text, Fill({theme::kPadding, theme::kPadding}));
    return button;
}

// There is no background and there are no state sprites, only a face. The unseen image on the root
// takes the touch, since the icon lets fingers pass.
ui::Button& AddPictureButton(SceneObject& parent, std::string name, std::string_view icon, const Spot& spot) {
    SceneObject& object = AddBox(parent, std::move(name), spot);
    CatchFingers(object);
    auto& button = object.Add<ui::Button>();
    button.Face = AddChildBox(object, "Face", Fill());
    AddIcon(button.Face->Object(), "Icon", icon, Fill());
    return button;
}

ui::Slider& AddSlider(SceneObject& parent, std::string name, const Spot& spot) {
    SceneObject& object = AddBox(parent, std::move(name), spot);
    CatchFingers(object);
    // The handle's middle travels along the rail; the track and the fill reach out to round off its ends.
    ui::Box& rail = AddChildBox(object, "Rail", Sized({-kSliderHandleSize, kTrackHeight}));
    // With the anchors at both sides, the negative width means that much less than the parent. A
    // slider 300 wide gets a rail of 264, so the 36 wide handle stays inside the slider at both
    // ends of its travel. The track reaches 8 past each end of the rail, making it 280 long.
    rail.SetAnchors(ui::kMiddleLeft, ui::kMiddleRight);
    const Spot roundedEnds = Fill({-kTrackHeight / 2.0f, -kTrackHeight / 2.0f});
    AddPanel(rail.Object(), "Track", roundedEnds, theme::kSliderTrack);

    auto& slider = object.Add<ui::Slider>();
    slider.Fill = AddPanel(rail.Object(), "Fill", roundedEnds, theme::kSliderFill).Box();
    slider.Handle = AddKnob(rail.Object(), "Handle", "skin/slider_handle", kSliderHandleSize);
    slider.SetValueWithoutNotify(0.0f);
    return slider;
}

// The knob is half as wide as spot.Size, so pass a placed spot. With margins the base would fill
// its parent while the knob still followed the unused size.
ui::Joystick& AddJoystick(SceneObject& parent, std::string name, const Spot& spot) {
    ui::Image& base = AddIcon(parent, std::move(name), "skin/joystick_base", spot);
    // AddIcon turned this off, but the base is what the finger has to land on.
    base.BlocksPointers = true;
    auto& joystick = base.Object().Add<ui::Joystick>();
    joystick.Knob = AddKnob(base.Object(), "Knob", "skin/joystick_knob", spot.Size.x / 2.0f);
    return joystick;
}

ui::ScrollView& AddScrollView(SceneObject& parent, std::string name, const Spot& spot, ui::Axis direction) {
    return MakeScrollView(parent.AddChild(std::move(name)), spot, direction);
}

ui::StackLayout& AddRow(SceneObject& parent, std::string name, const Spot& spot, float gap) {
    return AddStack(parent, std::move(name), spot, ui::kHorizontal, gap);
}

ui::StackLayout& AddColumn(SceneObject& parent, std::string name, const Spot& spot, float gap) {
    return AddStack(parent, std::move(name), spot, ui::kVertical, gap);
}

// Overwrites the group's padding, so a caller that wants its own must set it afterwards.
SceneObject& Back(ui::LayoutGroup& group, const theme::Skin& skin) {
    group.Padding = ui::Insets::All(theme::kPadding);
    return Dress(group.Object(), skin).Object();
}

}  // namespace content::kit
