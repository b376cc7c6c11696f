#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Texture;
}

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

// A text as white pixels, to be tinted. It is drawn anew only when the text or the style changes.
class TextPicture {
public:
    void Update(std::string_view text, const TextStyle& style);

    // Of the lines' block.
    Vec2 Size() const { return _size; }
    // The textures reach this far beyond the block on every side.
    float Margin() const { return _margin; }
    // None for an empty text.
    const Texture* Letters() const { return _letters.get(); }
    // The letters thickened and lowered, made on first use.
    const Texture* Underlay();

private:
    std::string _text;
    TextStyle _style;
    Vec2 _size{};
    float _margin = 0.0f;
    std::shared_ptr<const Texture> _letters;
    std::shared_ptr<const Texture> _underlay;
};

}  // namespace engine::ui
