/*
 * Measures lines and draws them into bitmaps with SDL_ttf. Both functions take their face from one
 * shared cache, which opens the font once for each size in use and starts afresh when it is full.
 */
#include "engine/ui/font.h"

#include <map>
#include <memory>

#include <SDL_ttf.h>

#include "build_info.h"
#include "engine/core/resources.h"
#include "engine/core/state.h"

namespace engine::ui {
namespace {

// Resizing the window passes through many sizes that are never needed again.
constexpr std::size_t kMaxOpenSizes = 24;
constexpr int kAlphaShift = 24;

class Faces {
public:
    Faces() { TTF_Init(); }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() {
        // The fonts must be closed before TTF_Quit shuts the library down; left to the member's
        // own destructor, they would be closed after it.
        _bySize.clear();
        TTF_Quit();
    }

    // The cache keeps ownership. A later call for a size that is not open may empty the cache, so
    // the pointer must not be held across calls.
    TTF_Font* OfSize(int size) {
        if (const auto found = _bySize.find(size); found != _bySize.end()) return found->second.get();
        if (_bySize.size() >= kMaxOpenSizes) _bySize.clear();
        Face face(TTF_OpenFont(QUORB_FONT_FILE, size), TTF_CloseFont);
        if (!face) throw AssetError(std::string("Cannot read the font " QUORB_FONT_FILE ": ") + TTF_GetError());
        TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
        return _bySize.emplace(size, std::move(face)).first->second.get();
    }

private:
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    std::map<int, Face> _bySize;
};

}  // namespace

int Font::LineWidth(const std::string& line, int size) {
    int width = 0;
    TTF_SizeUTF8(State<Faces>().OfSize(size), line.c_str(), &width, nullptr);
    return width;
}

void Font::DrawLine(Bitmap& picture, const std::string& line, int size, int left, int baseline) {
    TTF_Font* face = State<Faces>().OfSize(size);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    // SDL_ttf gives no surface for text without width, such as an empty line.
    if (!surface) return;

    // Bitmap rows count upward, surface rows downward. With baseline 10 and ascent 20 the
    // surface's first row lands on row 29, and its row 19 on row 10.
    const int top = baseline + TTF_FontAscent(face) - 1;
    const int width = std::min(surface->w, picture.Width - left);
    // Both loops are cut to the part that falls inside the bitmap, so a line may start or end
    // outside it.
    for (int row = std::max(0, top - picture.Height + 1); row < std::min(surface->h, top + 1); ++row) {
        const auto* pixels = static_cast<const Uint32*>(surface->pixels) + row * (surface->pitch / sizeof(Uint32));
        for (int x = std::max(0, -left); x < width; ++x) {
            std::uint8_t& alpha = picture.At(left + x, top - row).a;
            // Taking the larger alpha keeps letters already drawn where two lines overlap.
            alpha = std::max(alpha, static_cast<std::uint8_t>(pixels[x] >> kAlphaShift));
        }
    }
}

}  // namespace engine::ui
