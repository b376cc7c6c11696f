/*
 * Checks what is painted over the finished scene, and textures that change or are rendered into
 * while the program runs. A test hands a function to Paint or a texture to Cover; both store it in
 * the Sketchpad system, which calls it whenever the overlay is drawn. Shoot then draws a frame,
 * and the picture is compared at points given in world units or pixels. The overlay counts in the
 * pixels of the picture, 8 to a unit, with the origin at the bottom left.
 */
#include "engine/render/overlay.h"

#include "engine/render/post_effects.h"
#include "engine/render/screen.h"
#include "picture_test.h"

namespace engine {
namespace {

struct Sketchpad : System {
    // It is called without a check, and an empty std::function throws std::bad_function_call, so
    // it has to be set before a frame is drawn.
    std::function<void(OverlayPainter&)> paint;

    void DrawOverlay(OverlayPainter& painter) override { paint(painter); }
};

class Overlay : public PictureTest {
protected:
    static void Paint(std::function<void(OverlayPainter&)> paint) { State<Sketchpad>().paint = std::move(paint); }
    static void Cover(std::shared_ptr<const Texture> texture, const Material* material = nullptr) {
        // The copy of the shared pointer keeps the texture alive for later frames. The material is
        // held as a bare pointer, so the caller has to keep it alive as long as frames are drawn.
        Paint([=](OverlayPainter& painter) {
            painter.Draw({.Area = {{}, Screen::Size()}, .Texture = texture.get(), .Material = material});
        });
    }
};

TEST_F(Overlay, PaintsOverTheSceneWithinItsClip) {
    Square(kBlue, {}, 100);
    Paint([](OverlayPainter& painter) {
        painter.SetClip(Rect{{-5, -5}, {10, 20}});
        painter.Draw({.Area = {{0, 0}, {50, 50}}, .Color = kRed});
    });
    // The painter leaves its clip set at the end of the first frame. The checks read the second,
    // where the scene must again fill the whole picture.
    Shoot();
    Shoot();
    // The clip ends before its upper corner: column 9 and row 19 are the last inside, 10 and 20
    // the first outside.
    EXPECT_EQ(picture.At(9, 19), Rgba::From(kRed));
    EXPECT_EQ(picture.At(10, 19), Rgba::From(kBlue));
    EXPECT_EQ(picture.At(9, 20), Rgba::From(kBlue));
}

TEST_F(Overlay, ShowsUpdatedPixels) {
    const auto texture = std::make_shared<PixelTexture>(Bitmap(2, 2, Rgba::From(kRed)), TextureFilter::Point);
    Cover(texture);
    Shoot();
    // The patch covers columns 1 to 3 and rows -1 to 0, so only texel (1, 0), at the bottom right,
    // lies within the texture. The frames in between make sure that a texture already in use is
    // changed.
    texture->Update(1, -1, Bitmap(3, 2, Rgba::From(kGreen)));
    Shoot();
    texture->Update(0, 1, Bitmap(1, 1, Rgba::From(kBlue)));
    Shoot();
    EXPECT_TRUE(Shows({-5, -5}, kRed));
    EXPECT_TRUE(Shows({5, -5}, kGreen));
    EXPECT_TRUE(Shows({-5, 5}, kBlue));
    EXPECT_TRUE(Shows({5, 5}, kRed));
}

TEST_F(Overlay, LabelsAndDrawingsShareADrawCall) {
    const auto red = std::make_shared<PixelTexture>(Bitmap(3, 2, Rgba::From(kRed)));
    const auto green = std::make_shared<PixelTexture>(Bitmap(5, 1, Rgba::From(kGreen)));
    const auto blue = std::make_shared<VectorTexture>(
        "blue", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#0000ff"/></svg>)");
    Paint([&](OverlayPainter& painter) {
        // The areas are 80 pixels or 10 units wide and start at x = -20, -10 and 0. The drawing
        // stands between two pixel textures, so the single call cannot come from sorting by kind.
        painter.Draw({.Area = {{0, 0}, {80, 80}}, .Texture = red.get()});
        painter.Draw({.Area = {{80, 0}, {160, 80}}, .Texture = blue.get()});
        painter.Draw({.Area = {{160, 0}, {240, 80}}, .Texture = green.get()});
    });
    EXPECT_EQ(Shoot().DrawCalls, 1);
    EXPECT_TRUE(Shows({-15, -5}, kRed));
    EXPECT_TRUE(Shows({-5, -5}, kBlue));
    EXPECT_TRUE(Shows({5, -5}, kGreen));
}

TEST_F(Overlay, ADrawingStaysSharpWhenEnlarged) {
    Cover(std::make_shared<VectorTexture>(
        "corner", R"(<svg width="40" height="20"><rect width="20" height="10" fill="#ff0000"/></svg>)"));
    Shoot();
    // The drawing is enlarged 8 times, and SVG counts y downwards, so red fills the upper left
    // quarter. The points lie in the pixels right beside its edges, where a small picture
    // stretched smoothly would show a blend.
    EXPECT_TRUE(Shows({-0.1f, 0.1f}, kRed));
    EXPECT_TRUE(Shows({0.1f, 0.1f}, kBlack));
    EXPECT_TRUE(Shows({-0.1f, -0.1f}, kBlack));
}

TEST_F(Overlay, ASecondCameraDrawsItsLayerIntoATexture) {
    camera.CullingMask = {};
    auto& second = CreateObject("Effect Camera").Add<Camera>();
    second.OrthographicSize = camera.OrthographicSize;
    second.Background = kClear;
    second.CullingMask = LayerMask::Named({"Pixels"});
    // A texel covers 10 x 10 units of the view. The red square reaches only from 4 to 6 but covers
    // the centre of its texel, so the whole texel turns red, also at (9, 1).
    second.TargetTexture = std::make_shared<RenderTexture>(4, 2, RenderTextureFormat::Rgba8, TextureFilter::Point);
    Cover(second.TargetTexture);
    Square(kRed, {5, 5}, 2).Object().SetLayer(Layers::Named("Pixels"));
    Square(kGreen, {-5, 5}, 2);
    Shoot();
    EXPECT_TRUE(Shows({9, 1}, kRed));
    EXPECT_TRUE(Shows({-5, 5}, kBlack));
}

TEST_F(Overlay, BloomSpreadsLightAndCostsNothingWhileItsLayerIsEmpty) {
    const auto a = std::make_shared<RenderTexture>(160, 80, RenderTextureFormat::Rgba16Float);
    const auto b = std::make_shared<RenderTexture>(160, 80, RenderTextureFormat::Rgba16Float);
    Material blur(Shaders::kBlur);
    blur.SetVector("_TexelSize", {1.0f / 160, 1.0f / 80, 0, 0});
    blur.SetFloat("_Radius", 12);
    const Material additive(Shaders::kAdditive);
    Cover(a, &additive);
    camera.Background = kBlue;
    auto& glow = CreateObject("Bloom Camera").Add<Camera>();
    // Disabled, it takes no part in the normal frame and is rendered by hand into a.
    glow.SetEnabled(false);
    glow.OrthographicSize = camera.OrthographicSize;
    glow.Background = kClear;
    const auto shootWithBloom = [&] {
        RunFrames();
        glow.Render(a);
        // The blur takes two passes, with b holding the result of the first; the final one has to
        // end in a, which Cover shows.
        Blit(a, b, &blur, 0);
        Blit(b, a, &blur, 1);
        return Shoot();
    };

    SpriteRenderer& lamp = Square(kRed, {8, 4}, 4);
    shootWithBloom();
    // The lamp spans 6 to 10 across and 2 to 6 up. One point is 0.9 to its right and one 0.9 below
    // it, so light must spread in both directions. Blue stays at 255 because the glow is added to
    // the background.
    for (const Vec2& beside : {Vec2(10.9f, 4), Vec2(8, 1.1f)}) {
        EXPECT_GT(At(beside).r, 20);
        EXPECT_EQ(At(beside).b, 255);
    }
    // The mirror image of the lamp about the middle of the view, which would light up if the glow
    // were upside down.
    EXPECT_TRUE(Shows({8, -4}, kBlue));

    glow.PostProcessing = false;
    // The one call is that of the lamp, so the covering texture must add none. With the lamp off
    // as well, nothing is left to draw.
    EXPECT_EQ(shootWithBloom().DrawCalls, 1);
    glow.PostProcessing = true;
    lamp.SetEnabled(false);
    EXPECT_EQ(shootWithBloom().DrawCalls, 0);
}

}  // namespace
}  // namespace engine
