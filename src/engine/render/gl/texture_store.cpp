/*
 * Gives each texture a place in a GL image and remembers it in a storage that the texture and the
 * store own together. Each Place finds the storage through StorageOf and makes or updates the
 * image only if it has to. The reference that it returns is good only until a later placement,
 * because AddFiltered may empty the placements of a whole page.
 */
#include "engine/render/gl/texture_store.h"

#include "engine/render/gl/image.h"

namespace engine::gl {
namespace {

constexpr float kCoarsestScale = 0.25f;
constexpr float kMaxRasterSide = 4096.0f;
// A little magnification does not show, and saves making the next level for a pulsing button.
constexpr float kUnnoticedMagnification = 1.1f;
// A full page on which textures that are still there cover more than this share of the room is kept for them.
constexpr float kLeastGarbage = 0.5f;

}  // namespace

TextureStore::~TextureStore() {
    // Textures may still hold these storages, so emptying them is what releases the images. It
    // also clears IsInStore, so that another store gives the texture a new storage.
    for (const std::shared_ptr<TextureStorage>& storage : _storages) *storage = {};
}

TextureStorage& TextureStore::StorageOf(const Texture& texture) {
    if (!texture.Storage || !texture.Storage->IsInStore) {
        texture.Storage = _storages.emplace_back(std::make_shared<TextureStorage>());
        texture.Storage->IsInStore = true;
    }
    return *texture.Storage;
}

const Placement& TextureStore::Place(const PixelTexture& texture) {
    TextureStorage& storage = StorageOf(texture);
    Placement& placement = storage.Levels.front();
    if (placement.Image && !storage.IsStale()) return placement;

    const Bitmap& pixels = texture.Pixels();
    if (!placement.Image) {
        placement = texture.Filter() == TextureFilter::Point ? _pixelArt.Add(pixels) : AddFiltered(pixels);
    } else if (placement.Image && placement.Image->Size() == texture.Size()) {
        placement.Image->Upload(0, 0, pixels, storage.StaleBottom, storage.StaleTop);
    } else {
        placement = PlaceAlone(pixels, texture.Filter());
    }
    storage.MarkFresh();
    return placement;
}

// Each level is twice as fine as the one before, which bilinear filtering shrinks without shimmer.
const Placement& TextureStore::Place(const VectorTexture& texture, float magnification) {
    const float finestScale = kMaxRasterSide / static_cast<float>(std::max(texture.Width(), texture.Height()));
    int level = 0;
    float scale = kCoarsestScale;
    // The scales run from 0.25 to 8. A magnification of 3 passes 2, since 2.2 is still less, and
    // stops at 4; a drawing 2000 wide stops at 2, as 4 would exceed the largest side.
    while (scale * kUnnoticedMagnification < magnification && scale * 2.0f <= finestScale &&
           level + 1 < TextureStorage::kLevelCount) {
        scale *= 2.0f;
        ++level;
    }
    Placement& placement = StorageOf(texture).Levels[level];
    if (!placement.Image) placement = AddFiltered(texture.Rasterize(scale));
    return placement;
}

const Placement& TextureStore::Place(const RenderTexture& texture) {
    Placement& placement = StorageOf(texture).Levels.front();
    if (!placement.Image) {
        placement.Image =
            std::make_shared<Image>(texture.Width(), texture.Height(), texture.Filter(), texture.Format());
    }
    return placement;
}

Placement TextureStore::AddFiltered(const Bitmap& bitmap) {
    // If the current page differs after adding, this one was full. Holding it keeps it alive for
    // the comparison below.
    const std::shared_ptr<Image> full = _filtered.Page();
    Placement placement = _filtered.Add(bitmap);
    if (!full || _filtered.Page() == full) return placement;

    float used = 0.0f;
    // Textures that are gone count as used until Sweep drops their storage.
    for (const std::shared_ptr<TextureStorage>& storage : _storages) {
        for (const Placement& level : storage->Levels) {
            if (level.Image == full) used += level.Uv.Size().x * level.Uv.Size().y;
        }
    }
    if (used > 1.0f - kLeastGarbage) return placement;
    for (const std::shared_ptr<TextureStorage>& storage : _storages) {
        for (Placement& level : storage->Levels) {
            // The page is freed once nothing else holds it, such as a run that the batcher has yet
            // to draw.
            if (level.Image == full) level = {};
        }
    }
    return placement;
}

void TextureStore::Sweep() {
    // A count of 1 means that only the store still holds the storage, so its texture is gone.
    std::erase_if(_storages, [](const std::shared_ptr<TextureStorage>& storage) { return storage.use_count() == 1; });
}

}  // namespace engine::gl
