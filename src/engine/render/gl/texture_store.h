#pragma once

#include <vector>

#include "engine/render/gl/atlas.h"

namespace engine::gl {

// Sends textures to the graphics card when they are first drawn. Textures may outlive the context, so it is the store
// that frees their images: in Sweep, or when it goes itself.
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
    Atlas _pixelArt{TextureFilter::Point};
    Atlas _drawings{TextureFilter::Bilinear};
    std::vector<std::shared_ptr<TextureStorage>> _storages;
};

}  // namespace engine::gl
