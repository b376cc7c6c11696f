#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
class OverlayPainter;
class PixelTexture;
}  // namespace engine

namespace engine::ui {

// Lengths are pixels.
struct TextStyle {
    int Size = 16;
    // 0: lines end only at "\n".
    int WrapWidth = 0;
    // Of shorter lines: 0 is left and 1 is right.
    float Alignment = 0.0f;

    bool operator==(const TextStyle&) const = default;
};

// The size of the lines' block.
Vec2 MeasureText(std::string_view text, const TextStyle& style);
// Rounds up to one of two steps an octave, so that text in the room is not drawn anew in every frame of a zoom.
float SteppedTextScale(float pixelsPerUnit);

// A text as white pixels, to be tinted. It is drawn anew only when the text or the style changes.
class TextPicture {
public:
    void Update(std::string_view text, const TextStyle& style);

    // Of the lines' block.
    Vec2 Size() const { return _size; }
    // What the letters' texture covers, from the block's bottom left. It reaches beyond the block on every side.
    Rect Area() const { return Rect{{}, _size}.Grown(_margin); }
    // None for an empty text.
    const PixelTexture* Letters() const { return _letters.get(); }

    void Paint(OverlayPainter& painter, const Affine& blockToScreen, Color color, Color underlay);

private:
    std::string _text;
    TextStyle _style;
    Vec2 _size{};
    float _margin = 0.0f;
    std::shared_ptr<const PixelTexture> _letters;
    std::shared_ptr<const PixelTexture> _underlay;
};

}  // namespace engine::ui
