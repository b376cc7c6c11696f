#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text_picture.h"

namespace engine::ui {

// UTF-8 text in a Box. Fingers pass through it.
class Label : public Graphic {
public:
    Label() { BlocksPointers = false; }

    // In canvas units.
    float FontSize = 24.0f;
    Vec2 Alignment = kCenter;
    // Breaks lines at the Box's width. Without it, a line that is too long is scaled down to fit.
    bool Wraps = false;
    // An edge behind the letters, heavier below them.
    engine::Color Underlay = kClear;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    // What the text needs, in canvas units.
    Vec2 PreferredSize() const;

    void Paint(const PaintContext& context) const override;

private:
    TextStyle Style(float scale) const;

    std::string _text;
    mutable TextPicture _picture;
};

// Shows a line for this frame, over everything, in a rectangle of that size in pixels, as high as the text, whose top
// left is at the position, in pixels from the screen's top left.
void ShowScreenLabel(Vec2 position, Vec2 size, std::string_view text);

}  // namespace engine::ui
