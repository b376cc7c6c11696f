#pragma once

#include <string>
#include <string_view>

#include "content/ui/theme.h"
#include "engine/ui/ui.h"
#include "game/prelude.h"

// Builders for screens in the game's style. AddXxx makes a named child of `parent`; MakeXxx dresses an object that is
// there already, such as a template's root. Icons are named as for LoadIcon.
//
//     SceneObject& canvas = kit::AddCanvas("Tools Canvas");
//     SceneObject& tools = kit::AddColumn(canvas, "Tools", {ui::kTopRight, {-16, -16}}).Object();
//     kit::AddIconButton(tools, "Clear Button", "actions/clear").Clicked.Add(&clearer, &Clearer::Clear);
namespace content::kit {

// Where a box goes in its parent. Inside a row or a column only the size counts.
struct Spot {
    // The point of the parent, and the same point of the box.
    Vec2 Anchor = ui::kCenter;
    Vec2 Position{};
    Vec2 Size = theme::kButtonSize;
    // Given, the box fills the parent up to these margins instead.
    std::optional<ui::Insets> Margins{};
};

inline Spot Sized(Vec2 size) { return {.Size = size}; }
inline Spot Fill(ui::Insets margins = {}) { return {.Margins = margins}; }

ui::Box& MakeBox(SceneObject& object, const Spot& spot);
// Makes a placed box as wide as its parent, less the margins, keeping its height and where it sits up and down.
ui::Box& StretchAcross(ui::Box& box, float left = 0.0f, float right = 0.0f);
ui::Canvas& MakeCanvas(SceneObject& object, int sortingOrder = theme::kMainOrder);
ui::Image& MakePanel(SceneObject& object, const Spot& spot, const theme::Skin& skin = theme::kPanel);
// With pressed and armed looks. Put what it shows under its Face.
ui::Button& MakeButton(SceneObject& object, const Spot& spot, const theme::Skin& skin = theme::kButton);
// Its children are "Viewport", with "Content" in it, and "Scrollbar", with "Handle" in it. The content is a column or
// a row that grows with its items.
ui::ScrollView& MakeScrollView(SceneObject& object, const Spot& spot, ui::Axis direction = ui::kVertical);

// A new root object.
SceneObject& AddCanvas(std::string name, int sortingOrder = theme::kMainOrder);
// Invisible, and lets fingers through.
SceneObject& AddBox(SceneObject& parent, std::string name, const Spot& spot = Fill());
ui::Image& AddPanel(SceneObject& parent, std::string name, const Spot& spot, const theme::Skin& skin = theme::kPanel);
// Dims the whole parent and stops every finger.
ui::Image& AddScrim(SceneObject& parent, std::string name = "Scrim");
// Keeps its proportions, and lets fingers through. The icon may be empty, for a sprite that is set later.
ui::Image& AddIcon(SceneObject& parent, std::string name, std::string_view icon, const Spot& spot = {});
ui::Label& AddLabel(SceneObject& parent, std::string name, std::string_view text, const Spot& spot = Fill(),
                    float fontSize = theme::kBodyText, Vec2 alignment = ui::kCenter);

// The picture is "Face/Icon", the button's last image; the text is "Face/Label".
ui::Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon, const Spot& spot = {});
ui::Button& AddTextButton(SceneObject& parent, std::string name, std::string_view text, const Spot& spot,
                          const theme::Skin& skin = theme::kButton);
// Nothing but the picture, which sinks under a finger.
ui::Button& AddPictureButton(SceneObject& parent, std::string name, std::string_view icon, const Spot& spot);

ui::Slider& AddSlider(SceneObject& parent, std::string name, const Spot& spot);
ui::Joystick& AddJoystick(SceneObject& parent, std::string name, const Spot& spot);
ui::ScrollView& AddScrollView(SceneObject& parent, std::string name, const Spot& spot,
                              ui::Axis direction = ui::kVertical);

// These shrink to their items, unless the spot fills the parent. Back gives one a panel and padding.
ui::StackLayout& AddRow(SceneObject& parent, std::string name, const Spot& spot = {}, float gap = theme::kGap);
ui::StackLayout& AddColumn(SceneObject& parent, std::string name, const Spot& spot = {}, float gap = theme::kGap);
SceneObject& Back(ui::LayoutGroup& group, const theme::Skin& skin = theme::kPanel);

}  // namespace content::kit
