/*
 * Breaks a text into lines, draws them in white into a bitmap and keeps that as a texture for
 * Paint to tint. Update has to come before Paint, and returns at once when text and style are
 * unchanged. MeasureText shares BreakLines with it, so measured and drawn sizes agree. The
 * underlay is made from the letters when a Paint first needs it, and dropped when they are
 * replaced.
 */
#include "engine/ui/text_picture.h"

#include <ranges>
#include <utility>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine::ui {
namespace {

constexpr int kMaxSize = 400;
// Shares of the size. The typeface's own line is much taller, for stacked accents; this baseline centres capitals.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.28f;
constexpr float kMargin = 0.2f;
constexpr float kUnderlayRadius = 0.06f;
constexpr Rgba kClearWhite{255, 255, 255, 0};

struct Line {
    std::string Text;
    int Width = 0;
};

struct Block {
    std::vector<Line> Lines;
    int FontSize = 0;
    int Width = 0;

    int Scaled(float share) const { return std::max(1, RoundToInt(static_cast<float>(FontSize) * share)); }
    int Height() const { return Scaled(kLineHeight) * static_cast<int>(Lines.size()); }
};

void BreakParagraph(std::string_view paragraph, int wrapWidth, Block& block) {
    Line line;
    for (const auto word : std::views::split(paragraph, ' ')) {
        const std::string text(word.begin(), word.end());
        // The first word is known by its position, not by an empty line, so leading and doubled
        // spaces, which split into empty words, are kept.
        const std::string longer = word.begin() == paragraph.begin() ? text : line.Text + ' ' + text;
        // A single word wider than the wrap width stays whole on its own line, since an empty line
        // is not broken.
        if (wrapWidth > 0 && !line.Text.empty() && Font::LineWidth(longer, block.FontSize) > wrapWidth) {
            block.Lines.push_back(std::exchange(line, {text}));
        } else {
            line.Text = longer;
        }
    }
    // An empty paragraph still adds a line, so two line ends in a row leave a blank line of full
    // height.
    block.Lines.push_back(std::move(line));
}

Block BreakLines(std::string_view text, const TextStyle& style) {
    Block block{.Lines = {}, .FontSize = Clamp(style.Size, 1, kMaxSize)};
    for (const auto paragraph : std::views::split(text, '\n')) {
        BreakParagraph({paragraph.begin(), paragraph.end()}, style.WrapWidth, block);
    }
    for (Line& line : block.Lines) {
        line.Width = Font::LineWidth(line.Text, block.FontSize);
        block.Width = std::max(block.Width, line.Width);
    }
    return block;
}

void Stamp(const Bitmap& letters, int dx, int dy, Bitmap& target) {
    // The bounds keep both x and x - dx inside: at width 10 and dx 2, columns 2 to 9 read 0 to 7.
    // Taking the larger alpha keeps overlapping stamps from adding up.
    for (int y = std::max(0, dy); y < letters.Height + std::min(0, dy); ++y) {
        for (int x = std::max(0, dx); x < letters.Width + std::min(0, dx); ++x) {
            target.At(x, y).a = std::max(target.At(x, y).a, letters.At(x - dx, y - dy).a);
        }
    }
}

// The letters stamped round a circle that hangs a little low.
Bitmap Thickened(const Bitmap& letters, float radius) {
    constexpr int kStamps = 12;
    Bitmap thick = letters;
    for (int i = 0; i < kStamps; ++i) {
        // The lowest stamp hangs 1.4 radii down, which the margin has room for: at size 16 that is
        // 1.4 pixels against 4.
        const Vec2 offset = (DirectionOf(360.0f * static_cast<float>(i) / kStamps) + kDown * 0.4f) * radius;
        Stamp(letters, RoundToInt(offset.x), RoundToInt(offset.y), thick);
    }
    return thick;
}

}  // namespace

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
    const Block block = BreakLines(text, style);
    return Vec2(block.Width, block.Height());
}

// The steps are powers of the square root of 2: 20 becomes about 22.6, and 24 becomes 32.
float SteppedTextScale(float pixelsPerUnit) { return std::exp2(std::ceil(2.0f * std::log2(pixelsPerUnit)) / 2.0f); }

void TextPicture::Update(std::string_view text, const TextStyle& style) {
    if (text == _text && style == _style) return;
    const Block block = BreakLines(text, style);
    const int margin = block.Scaled(kMargin) + 1;
    _text = text;
    _style = style;
    _size = Vec2(block.Width, block.Height());
    _margin = static_cast<float>(margin);
    _letters = _underlay = nullptr;
    // A text of line ends alone has a height but nothing to draw.
    if (block.Width == 0) return;

    Bitmap picture(block.Width + 2 * margin, block.Height() + 2 * margin, kClearWhite);
    int baseline = margin + block.Height() + block.Scaled(kBaseline);
    for (const Line& line : block.Lines) {
        // Rows count up from the bottom, so the first line is the highest. One line at size 16
        // gets 4 + 20 + 4 - 20 = 8, which is 4 above the block's bottom.
        baseline -= block.Scaled(kLineHeight);
        const int indent = RoundToInt(static_cast<float>(block.Width - line.Width) * style.Alignment);
        Font::DrawLine(picture, line.Text, block.FontSize, margin + indent, baseline);
    }
    _letters = std::make_shared<PixelTexture>(std::move(picture));
}

void TextPicture::Paint(OverlayPainter& painter, const Affine& blockToScreen, Color color, Color underlay) {
    if (!_letters) return;
    if (underlay.a > 0.0f) {
        if (!_underlay) {
            const float radius = std::max(1.0f, static_cast<float>(_style.Size) * kUnderlayRadius);
            _underlay = std::make_shared<PixelTexture>(Thickened(_letters->Pixels(), radius));
        }
        painter.Draw({Area(), blockToScreen, underlay, _underlay.get()});
    }
    painter.Draw({Area(), blockToScreen, color, _letters.get()});
}

}  // namespace engine::ui
