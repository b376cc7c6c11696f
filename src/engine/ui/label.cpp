/*
 * Draws text through a cached picture made at the canvas's pixel scale, then fits and aligns that
 * picture in the Box.
 */
#include "engine/ui/label.h"

#include "engine/ui/canvas_system.h"
#include "engine/ui/layout.h"

namespace engine::ui {

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // Without a SizeFitter here, the text does not change the Box's size, so no layout is
    // requested.
    if (Get<SizeFitter>()) MarkLayoutDirty();
}

TextStyle Label::Style(float scale) const {
    return {RoundToInt(FontSize * scale), Wraps ? RoundToInt(Box().Width() * scale) : 0, Alignment.x};
}

Vec2 Label::PreferredSize() const { return MeasureText(_text, Style(1.0f)); }

void Label::Paint(const PaintContext& context) const {
    _picture.Update(_text, Style(context.CanvasScale));
    if (!_picture.Letters()) return;

    const Vec2 room = context.Area.Size();
    // A picture 300 pixels wide at scale 2 needs 150 units; in a Box 100 wide, 1/3 is taken over
    // 1/2 and it just fits.
    const float unitsPerPixel = std::min(1.0f / context.CanvasScale, room.x / _picture.Size().x);
    const Vec2 corner = context.Area.Min + (room - _picture.Size() * unitsPerPixel) * Alignment;
    Affine toScreen = context.ToScreen * Affine::From(corner, 0.0f, Vec2(unitsPerPixel));
    // On whole pixels the letters stay as sharp as they were drawn.
    toScreen.Origin = glm::round(toScreen.Origin);
    // The underlay's alpha is multiplied by the text's, so both fade together.
    _picture.Paint(context.Painter, toScreen, context.Faded(Color),
                   context.Faded(Underlay.WithAlpha(Underlay.a * Color.a)));
}

void ShowScreenLabel(Vec2 position, Vec2 size, std::string_view text) {
    State<CanvasSystem>().ShowLabel(position, size, text);
}

}  // namespace engine::ui
