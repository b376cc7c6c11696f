#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/box.h"

// The one style of the interface. Lengths are canvas units, of which the screen is kReferenceHeight high.
namespace content::theme {

inline constexpr float kReferenceHeight = 900.0f;
// A narrower screen gets smaller units and more of them up and down, since the panels across its top need this much.
inline constexpr float kSmallestWidth = 1024.0f;
inline constexpr float kScreenMargin = 16.0f;
inline constexpr float kPadding = 12.0f;
inline constexpr float kGap = 8.0f;
inline constexpr engine::Vec2 kButtonSize{72.0f, 72.0f};
inline constexpr engine::Vec2 kSmallButtonSize{52.0f, 52.0f};
inline constexpr engine::Vec2 kLargeButtonSize{112.0f, 112.0f};
inline constexpr float kScrollbarWidth = 12.0f;

inline constexpr float kSmallText = 18.0f;
inline constexpr float kBodyText = 24.0f;
inline constexpr float kTitleText = 38.0f;

inline constexpr engine::Color kText = engine::Color::Hex(0xeef3f8);
inline constexpr engine::Color kQuietText = engine::Color::Hex(0x9fb0c6);
inline constexpr engine::Color kOutline = engine::Color::Hex(0x151a24);
inline constexpr engine::Color kAmber = engine::Color::Hex(0xffc247);
inline constexpr engine::Color kRed = engine::Color::Hex(0xf2594b);
inline constexpr engine::Color kCyan = engine::Color::Hex(0x62d0f0);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x7bd66b);
// Dims the room behind a pop-up.
inline constexpr engine::Color kScrim = kOutline.WithAlpha(0.7f);

// Sorting orders of canvases.
inline constexpr int kWorldOrder = -20;
inline constexpr int kEffectsOrder = -10;
inline constexpr int kMainOrder = 0;
inline constexpr int kFloatingOrder = 10;
inline constexpr int kPopupOrder = 20;
inline constexpr int kBlockingOrder = 30;

// A nine-sliced picture from assets/icons/.
struct Skin {
    std::string_view Icon;
    engine::ui::Insets Border;
};

inline constexpr Skin kPanel{"skin/panel", engine::ui::Insets::All(16)};
inline constexpr Skin kButton{"skin/button", engine::ui::Insets::All(18)};
inline constexpr Skin kPressedButton{"skin/button_pressed", engine::ui::Insets::All(18)};
inline constexpr Skin kArmedButton{"skin/button_armed", engine::ui::Insets::All(18)};
inline constexpr Skin kPrimaryButton{"skin/button_primary", engine::ui::Insets::All(18)};
inline constexpr Skin kSlot{"skin/slot", engine::ui::Insets::All(16)};
inline constexpr Skin kWell{"skin/well", engine::ui::Insets::All(12)};
inline constexpr Skin kSliderTrack{"skin/slider_track", {8, 8, 7, 7}};
inline constexpr Skin kSliderFill{"skin/slider_fill", {8, 8, 7, 7}};
inline constexpr Skin kScrollbarTrack{"skin/scrollbar_track", engine::ui::Insets::All(7)};
inline constexpr Skin kScrollbarHandle{"skin/scrollbar_handle", engine::ui::Insets::All(7)};

}  // namespace content::theme
