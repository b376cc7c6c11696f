/*
 * XpmReader consumes the source from front to back: the first quoted string is the header, the
 * next ones fill the palette, and the rest are pixel rows looked up in it. Each step takes its
 * string through NextString, so their order must match the file's. Any problem ends in Fail, which
 * throws.
 */
#include "engine/render/formats/xpm.h"

#include <charconv>
#include <sstream>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr int kMaxSide = 2048;
constexpr int kMaxKeyLength = 4;

class XpmReader {
public:
    XpmReader(std::string_view source, std::string_view name) : _rest(source), _name(name) {}

    Bitmap Read() {
        int width = 0;
        int height = 0;
        int colorCount = 0;
        int keyLength = 0;
        // Numbers that are missing or unreadable end up as 0, which the range check refuses.
        std::istringstream(std::string(NextString())) >> width >> height >> colorCount >> keyLength;
        const auto isWithin = [](int value, int most) { return value >= 1 && value <= most; };
        if (!isWithin(width, kMaxSide) || !isWithin(height, kMaxSide) || !isWithin(keyLength, kMaxKeyLength)) {
            Fail("its header is not a usable width, height, colour count and key length");
        }
        _keyLength = keyLength;
        // The colour count needs no limit: one too high fails when a string is no colour or the
        // text runs out, and one below 1 leaves the palette empty, so the first row fails.
        for (int i = 0; i < colorCount; ++i) ReadColor();

        Bitmap bitmap(width, height);
        for (int row = 1; row <= height; ++row) ReadRow(bitmap, row);
        return bitmap;
    }

private:
    [[noreturn]] void Fail(std::string_view reason) const { throw AssetError(fmt::format("{}: {}", _name, reason)); }

    std::string_view TakeThrough(std::string_view end) {
        const std::size_t length = _rest.find(end);
        if (length == std::string_view::npos) Fail("it ends too early");
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(length + end.size());
        return taken;
    }

    std::string_view NextString() {
        while (!_rest.empty() && !_rest.starts_with('"')) {
            if (_rest.starts_with("/*")) {
                TakeThrough("*/");
            } else {
                _rest.remove_prefix(1);
            }
        }
        TakeThrough("\"");
        return TakeThrough("\"");
    }

    void ReadColor() {
        const std::string_view line = NextString();
        std::string kind;
        std::string value;
        // The key is cut off by position because it may be a space: with key length 1, "  c
        // #FF0000" has the key " ", the kind "c" and the value "#FF0000".
        if (line.size() > _keyLength) std::istringstream(std::string(line.substr(_keyLength))) >> kind >> value;
        const std::optional<Rgba> color = kind == "c" ? ParseColor(value) : std::nullopt;
        if (!color) Fail(fmt::format("\"{}\" is not a colour", line));
        // The map's keys are views into the source, which must outlive the reader. A repeated key
        // takes the later colour.
        _palette[line.substr(0, _keyLength)] = *color;
    }

    static std::optional<Rgba> ParseColor(std::string_view text) {
        if (EqualsIgnoringCase(text, "None")) return Rgba{};
        if (text.size() != std::string_view("#RRGGBB").size() || text.front() != '#') return std::nullopt;
        std::uint32_t rgb = 0;
        const char* end = text.data() + text.size();
        // Parsing must reach the end, so "#12G456", which stops at the G, is refused.
        if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
        return Rgba::From(Color::Hex(rgb));
    }

    // Rows are counted from 1 at the top, as in the file.
    void ReadRow(Bitmap& bitmap, int row) {
        const std::string_view line = NextString();
        if (line.size() != bitmap.Width * _keyLength) Fail(fmt::format("row {} is not {} wide", row, bitmap.Width));
        for (int x = 0; x < bitmap.Width; ++x) {
            const std::string_view key = line.substr(x * _keyLength, _keyLength);
            const auto color = _palette.find(key);
            if (color == _palette.end()) Fail(fmt::format("row {} uses the unknown colour \"{}\"", row, key));
            // Bitmaps count from the bottom: in a height of 8, row 1 goes to y = 7 and row 8 to y
            // = 0.
            bitmap.At(x, bitmap.Height - row) = color->second;
        }
    }

    std::string_view _rest;
    std::string_view _name;
    std::size_t _keyLength = 1;
    std::unordered_map<std::string_view, Rgba> _palette;
};

}  // namespace

Bitmap ParseXpm(std::string_view source, std::string_view name) { return XpmReader(source, name).Read(); }

}  // namespace engine
