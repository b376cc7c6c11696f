/*
 * Gives render tests an offscreen window, a camera and helpers to place sprites, draw a frame and
 * check its colours. Strip, Show and Square build the scene, Shoot draws it and stores the result
 * in picture, and At and Shows look up a world point there. They map the point with the camera as
 * it is now, so after moving the camera a test has to shoot again before it looks.
 */
#pragma once

#include <ostream>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "support/scene_test.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rgba.
// Alpha is left out of the text.
inline void PrintTo(Rgba pixel, std::ostream* out) { *out << fmt::format("({} {} {})", pixel.r, pixel.g, pixel.b); }

// Draws a black scene offscreen and reads it back. The view is 40 x 20 units, at 8 pixels a unit.
class PictureTest : public SceneTest {
protected:
    PictureTest() { camera.OrthographicSize = 10.0f; }

    // One row of pixels, each a unit wide.
    static Ref<Sprite> Strip(std::initializer_list<Color> colors) {
        Bitmap pixels(static_cast<int>(colors.size()), 1);
        std::ranges::transform(colors, pixels.Pixels.begin(), Rgba::From);
        return CreateSprite(std::make_shared<PixelTexture>(pixels, TextureFilter::Point), kCenterPivot, 1.0f);
    }

    static SpriteRenderer& Show(Ref<Sprite> sprite, Vec2 position = {}, int order = 0) {
        SceneObject& object = CreateObject("Sprite");
        object.SetPosition(position);
        return object.Add<SpriteRenderer>(sprite, order);
    }

    static SpriteRenderer& Square(Color color, Vec2 position = {}, float side = 1.0f, int order = 0) {
        SpriteRenderer& square = Show(Strip({color}), position, order);
        // The sprite is one texel and thus one unit wide, so the scale equals the side.
        square.Object().SetLocalScale(side);
        return square;
    }

    DrawStats Shoot(const DrawOptions& options = {}) {
        const DrawStats stats = renderer.Draw(options);
        picture = renderer.Capture();
        return stats;
    }

    Rgba At(Vec2 world) const {
        // Rounding down picks the pixel that contains the point: (-0.1, 0.1) maps to (159.2, 80.8)
        // and so to pixel (159, 80).
        const Vec2 pixel = glm::floor(camera.WorldToScreen(world));
        return picture.At(RoundToInt(pixel.x), RoundToInt(pixel.y));
    }

    testing::AssertionResult Shows(Vec2 world, Color expected) const {
        const Color error = At(world).ToColor() - expected;
        // Allows for about 5 steps of 255 in a channel; alpha is not compared.
        if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.02f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << testing::PrintToString(At(world)) << " at " << world.x << ", " << world.y;
    }

    Window window{{.Width = 320, .Height = 160, .Offscreen = true}};
    // Built from window, so it has to be declared after it.
    Renderer renderer{window};
    Camera& camera = CreateObject("Camera").Add<Camera>();
    Bitmap picture;
};

}  // namespace engine
