/*
 * Reads pictures into a library held in engine state and cuts sprites out of them. The loaders go
 * through LoadPicture, which keeps a texture once it is read, and then through Cut, which hands
 * out an existing sprite where it can. CreateSprite makes a new one on each call; the library owns
 * them all and callers hold references.
 */
#include "engine/render/sprite.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/state.h"
#include "engine/render/formats/xpm.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct Picture {
    std::shared_ptr<const Texture> texture;
    // One for each region and pivot asked for.
    std::vector<Ref<Sprite>> cuts;
};

struct SpriteLibrary {
    // By path below the assets folder, without the extension.
    std::map<std::string, Picture> pictures;
    // Held by pointer, so that a sprite keeps its address while the list grows.
    std::vector<std::unique_ptr<Sprite>> sprites;
};

std::shared_ptr<const Texture> ReadTexture(const std::string& path) {
    const std::filesystem::path xpm = Resources::FilePath(path + ".xpm");
    if (const std::optional<std::string> source = ReadWholeFile(xpm)) {
        auto texture = std::make_shared<PixelTexture>(ParseXpm(*source, xpm.string()), TextureFilter::Point);
        texture->Name = xpm.string();
        return texture;
    }
    const std::filesystem::path svg = Resources::FilePath(path + ".svg");
    // Reached only when the .xpm cannot be read, so that one wins if both exist.
    if (const std::optional<std::string> source = ReadWholeFile(svg)) {
        return std::make_shared<VectorTexture>(svg.string(), *source);
    }
    throw AssetError(fmt::format("Cannot read {} or .svg", xpm.string()));
}

Picture& LoadPicture(std::string_view folder, std::string_view name) {
    const std::string path = fmt::format("{}/{}", folder, name);
    // This adds the entry before reading. If the read throws, the entry stays without a texture:
    // the next load tries again, and LoadedPictures passes over it.
    Picture& picture = State<SpriteLibrary>().pictures[path];
    if (!picture.texture) picture.texture = ReadTexture(path);
    return picture;
}

Ref<Sprite> Cut(Picture& picture, std::string_view name, const Rect& region, Vec2 pivot, float pixelsPerUnit) {
    for (const Ref<Sprite>& cut : picture.cuts) {
        // Pixels per unit are not compared, because each folder is loaded with one fixed value.
        if (cut->Region == region && cut->Pivot == pivot) return cut;
    }
    const Ref<Sprite> cut = CreateSprite(picture.texture, region, pivot, pixelsPerUnit);
    // "guns/pistol" becomes "pistol". Without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    cut->Name = name.substr(name.rfind('/') + 1);
    return picture.cuts.emplace_back(cut);
}

Rect WholeOf(const Texture& texture) { return {{}, texture.Size()}; }

}  // namespace

// In a texture 64 wide, a region from 16 to 32 gives 0.25 to 0.5.
Rect Sprite::Uv() const { return {Region.Min / Texture->Size(), Region.Max / Texture->Size()}; }

Color Sprite::PixelAt(int x, int y) const {
    const auto* texture = dynamic_cast<const PixelTexture*>(Texture.get());
    if (!texture) return kClear;
    // Tests the pixel's centre, clear of the edges: in a region from 0 to 16, x = 15 tests 15.5
    // and x = 16 tests 16.5, which is outside.
    const Vec2 center = Region.Min + Vec2(x, y) + 0.5f;
    if (!Region.Contains(center) || !WholeOf(*texture).Contains(center)) return kClear;
    return texture->Pixels().At(RoundToInt(Region.Min.x) + x, RoundToInt(Region.Min.y) + y).ToColor();
}

Ref<Sprite> LoadSprite(std::string_view name, Vec2 pivot) {
    Picture& picture = LoadPicture("sprites", name);
    return Cut(picture, name, WholeOf(*picture.texture), pivot, kSpritePixelsPerUnit);
}

std::vector<Ref<Sprite>> LoadSpriteSheet(std::string_view name, int frameCount, Vec2 pivot) {
    Picture& picture = LoadPicture("sprites", name);
    const Texture& texture = *picture.texture;
    // Testing for less than 1 first also keeps the remainder from dividing by zero. A strip 64
    // wide in 4 frames is cut at 0, 16, 32 and 48.
    if (frameCount < 1 || texture.Width() % frameCount != 0) {
        throw AssetError(fmt::format("{}: it does not divide into {} frames", texture.Name, frameCount));
    }
    const int width = texture.Width() / frameCount;
    std::vector<Ref<Sprite>> frames;
    for (int left = 0; left < texture.Width(); left += width) {
        const Rect region{Vec2(left, 0), Vec2(left + width, texture.Height())};
        frames.push_back(Cut(picture, name, region, pivot, kSpritePixelsPerUnit));
    }
    return frames;
}

Ref<Sprite> LoadIcon(std::string_view name) {
    Picture& picture = LoadPicture("icons", name);
    return Cut(picture, name, WholeOf(*picture.texture), kCenterPivot, kIconPixelsPerUnit);
}

std::vector<std::string> LoadedPictures() {
    std::vector<std::string> paths;
    for (const auto& [path, picture] : State<SpriteLibrary>().pictures) {
        if (picture.texture) paths.push_back(path);
    }
    return paths;
}

Ref<Sprite> CreateSprite(std::shared_ptr<const Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    // Taken before the move below empties the pointer.
    const Rect region = WholeOf(*texture);
    return CreateSprite(std::move(texture), region, pivot, pixelsPerUnit);
}

Ref<Sprite> CreateSprite(std::shared_ptr<const Texture> texture, const Rect& region, Vec2 pivot, float pixelsPerUnit) {
    Sprite& sprite = *State<SpriteLibrary>().sprites.emplace_back(std::make_unique<Sprite>());
    sprite.Texture = std::move(texture);
    sprite.Region = {glm::round(region.Min), glm::round(region.Max)};
    sprite.Pivot = pivot;
    sprite.PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace engine
