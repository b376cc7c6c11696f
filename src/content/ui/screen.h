#pragma once

#include "content/ui/kit.h"

// The game's screen, and the one place that says what goes where on it.
//
//     +-----------+--------------------------------------------+
//     |           |>          event carousel              clear |
//     | inventory | [             recorder             ]   war |
//     |           |                                      tools |
//     +-----------+                                          : |
//     |                                          quick buttons |
//     | pedals, joystick       frame rate          fire, leave |
//     +--------------------------------------------------------+
namespace content {

// A spot's size is the room that there is; a panel may take less.
namespace screen {

inline constexpr float kMargin = theme::kScreenMargin;

inline constexpr kit::Spot kInventory{ui::kTopLeft, {kMargin, -kMargin}, {364.0f, 536.0f}};
// The middle of the top, between the inventory with its fold button and the column of buttons on the right.
inline constexpr float kMiddleLeft =
    kInventory.Position.x + kInventory.Size.x + theme::kGap + theme::kSmallButtonSize.x + kMargin;
inline constexpr float kRightColumnWidth = theme::kButtonSize.x + 2.0f * kMargin;
// In the middle, or as near to it as the inventory lets it: see EventCarouselPosition.
inline constexpr kit::Spot kEventCarousel{ui::kTop, {0.0f, -kMargin}, {440.0f, 102.0f}};
// The narrowest it is: it takes the whole middle, below the carousel. See RecorderHome.
inline constexpr kit::Spot kRecorder{ui::kTopRight, {-kRightColumnWidth, -kMargin}, {460.0f, 170.0f}};
static_assert(kMiddleLeft + kRecorder.Size.x + kRightColumnWidth <= theme::kSmallestWidth);
inline constexpr kit::Spot kClearButton{ui::kTopRight, {-kMargin, -kMargin}};
inline constexpr kit::Spot kWarButton{ui::kTopRight, {-kMargin, -96.0f}};
inline constexpr kit::Spot kToolButton{ui::kTopRight, {-kMargin, -200.0f}};
inline constexpr kit::Spot kToolList{ui::kTopRight, {-kMargin, -280.0f}};
// Above the vehicle's buttons, since a player can hold something while driving.
inline constexpr kit::Spot kQuickButtons{ui::kBottomRight, {-2.0f * kMargin, 160.0f}};
inline constexpr kit::Spot kVehicleSteering{ui::kBottomLeft, {2.0f * kMargin, 2.0f * kMargin}, {272.0f, 240.0f}};
inline constexpr kit::Spot kVehicleButtons{ui::kBottomRight, {-2.0f * kMargin, 2.0f * kMargin}, {216.0f, 112.0f}};
// The frame rate's label, at the middle of the bottom, between the vehicle's steering and its buttons.
inline constexpr Vec2 kFrameRateLabel = ui::kBottom;
// How high above the screen's bottom the controls there reach.
inline constexpr float kBottomControlsTop = kVehicleSteering.Position.y + kVehicleSteering.Size.y;
static_assert(kQuickButtons.Position.y + theme::kLargeButtonSize.y <= kBottomControlsTop);

// The carousel's anchored position on a screen that wide: lower by the banner's height where it would meet the banner.
Vec2 EventCarouselPosition(float screenWidth);
// Where the recorder's panel starts on a screen of that size, and how wide it is there: the more room, the longer a
// recording can be. A screen tall enough for it gives the panel a row of its own below the top's panels, unless the
// room must be seen whole below them, as it must while the tutorial's television stands there.
kit::Spot RecorderHome(Vec2 screenSize, bool keepsToTheTop = false);
// How far down from the top of a screen of that size the panels and buttons along the top reach while the recorder
// keeps to the top: the room is seen whole below that.
float TopPanelsDepth(Vec2 screenSize);

}  // namespace screen

// The templates of the inventory's buttons and of the parameter panel's rows.
void DefineScreen();
// The main interface with the inventory, the tools, clear and the quick buttons, and over it the parameter panel.
void AddScreen();

// The canvas that the recorder hides, for the panels of features that are added after AddScreen.
SceneObject& MainInterface();
// How much of the top right corner belongs to the ad banner: nothing unless banners are switched on.
float BannerHeight();
// Keeps a box that hangs from that corner lower by as much.
void KeepBelowBanner(SceneObject& box);
// Gives a button a sound, such as "interface/click".
void SoundOnClick(ui::Button& button, std::string_view sound = "interface/click");

}  // namespace content
