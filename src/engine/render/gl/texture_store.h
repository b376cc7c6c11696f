#pragma once

#include <vector>

#include "engine/render/gl/atlas.h"

namespace engine::gl {

// Sends textures to the graphics card when they are first drawn. Textures may outlive the context, so it is the store
// that frees their images: in Sweep, or when it goes itself. Labels come and go with their texts, and would keep a
// page of drawings ever growing: when that page is full and mostly holds what is gone, the textures that are still
// there leave it, and are placed anew on the next page when they are drawn again.
class TextureStore {
public:
    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    TextureStorage& StorageOf(const Texture& texture);
    const Placement& Place(const PixelTexture& texture);
    // `magnification` is how many pixels one SVG unit covers.
    const Placement& Place(const VectorTexture& texture, float magnification);
    const Placement& Place(const RenderTexture& texture);
    // Frees the images of textures that are gone.
    void Sweep();

private:
    Placement AddFiltered(const Bitmap& bitmap);

    Atlas _pixelArt{TextureFilter::Point};
    // Drawings and filtered pixels, such as the interface's labels, which then share its draw calls.
    Atlas _filtered{TextureFilter::Bilinear};
    std::vector<std::shared_ptr<TextureStorage>> _storages;
};

}  // namespace engine::gl
