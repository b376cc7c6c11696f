#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"

namespace engine {

class Texture;

inline constexpr float kSpritePixelsPerUnit = 16.0f;
inline constexpr float kIconPixelsPerUnit = 100.0f;
inline constexpr Vec2 kCenterPivot{0.5f, 0.5f};

// A rectangle of a texture with a size in the world. Held as Ref<Sprite>; it lives as long as the Application.
class Sprite : public Asset {
public:
    std::shared_ptr<const engine::Texture> Texture;
    // In the texture's pixels.
    Rect Region;
    // The point that sits on the object's origin, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot = kCenterPivot;
    float PixelsPerUnit = kSpritePixelsPerUnit;

    Vec2 PixelSize() const { return Region.Size(); }
    // In world units; the bounds are about the pivot.
    Vec2 Size() const { return PixelSize() / PixelsPerUnit; }
    Rect Bounds() const { return {-Pivot * Size(), (1.0f - Pivot) * Size()}; }
    // The region in texture coordinates.
    Rect Uv() const;
    // Counted from the region's bottom left; clear outside it, and for a texture that is not made of pixels.
    Color PixelAt(int x, int y) const;
};

// These read a file once, and throw an AssetError that names it when it is missing or malformed.

// "guns/pistol" is assets/sprites/guns/pistol.xpm, or else .svg.
Ref<Sprite> LoadSprite(std::string_view name, Vec2 pivot = kCenterPivot);
// The frames of a horizontal strip, from the left.
std::vector<Ref<Sprite>> LoadSpriteSheet(std::string_view name, int frameCount, Vec2 pivot = kCenterPivot);
// "tools/move" is assets/icons/tools/move.svg. Its pixels are SVG units, and it is sharp at any size.
Ref<Sprite> LoadIcon(std::string_view name);
// The pictures read so far, by path below the assets folder and without the extension: "sprites/blocks/brick".
std::vector<std::string> LoadedPictures();

// A new sprite over a whole texture, or over a region of it.
Ref<Sprite> CreateSprite(std::shared_ptr<const Texture> texture, Vec2 pivot = kCenterPivot,
                         float pixelsPerUnit = kSpritePixelsPerUnit);
Ref<Sprite> CreateSprite(std::shared_ptr<const Texture> texture, const Rect& region, Vec2 pivot, float pixelsPerUnit);

}  // namespace engine
