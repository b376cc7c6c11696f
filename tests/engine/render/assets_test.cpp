/*
 * Checks how pictures are read, cached, drawn and saved, and that a failure names the file or the
 * fault. The parsers and sprite loading run without a window; the tests that draw open one
 * offscreen. Broken input is wrapped in a lambda, so that ThrowsMessage can call it and look into
 * the text of the exception.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/render/formats/xpm.h"
#include "picture_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Pictures = SceneTest;

TEST(Xpm, ReadsRowsFromTheTopPastQuotesInComments) {
    // The header gives width, height, number of colours and characters per pixel. The rows are "r
    // " and then "  ", yet red is expected at index 2, because Pixels starts with the bottom row.
    // A quote inside a comment must not open a string, and a blank is a valid colour key.
    const Bitmap bitmap =
        ParseXpm(R"(/* a 2" nail */ {"2 2 2 1", "  c None", "r c #FF0000", "r ", /* " */ "  "};)", "");
    EXPECT_EQ(bitmap.Pixels, (std::vector<Rgba>{{}, {}, Rgba::From(kRed), {}}));
}

TEST(Xpm, NamesTheFileAndTheFault) {
    // The header cases are a negative height and a size that is too large. With two characters per
    // pixel the colour line "r" is too short to hold even its key. Rows are counted from 1 in the
    // message, so the short second row is "row 2".
    const std::pair<const char*, const char*> cases[] = {
        {"", "ends too early"},
        {R"("2 -1 1 1")", "header"},
        {R"("99999 99999 1 1")", "header"},
        {R"("1 1 1 1", "r c #F0000G", "r")", "not a colour"},
        {R"("1 1 1 2", "r", "rr")", "not a colour"},
        {R"("2 2 1 1", "r c #FF0000", "rr", "r")", "row 2 is not 2 wide"},
        {R"("1 1 1 1", "r c #FF0000", "x")", "unknown colour \"x\""},
        {R"("1 2 1 1", "r c #FF0000", "r")", "ends too early"},
    };
    for (const auto& [source, fault] : cases) {
        // The init-capture gives the lambda a variable of its own, since a structured binding
        // cannot be captured as it is before C++20.
        const auto parse = [text = source] { ParseXpm(text, "nail.xpm"); };
        EXPECT_THAT(parse, ThrowsMessage<AssetError>(AllOf(HasSubstr("nail.xpm"), HasSubstr(fault)))) << source;
    }
}

TEST(Svg, NamesADrawingThatIsCutShortOrHasNoSize) {
    // No drawing at all, one that ends inside a tag, and one without a width: the end of
    // stroke-width must not be taken for it.
    for (const char* source :
         {"hello", R"(<svg width="4" height="4"><rect)", R"(<svg stroke-width="4" height="4"></svg>)"}) {
        EXPECT_THAT([source] { VectorTexture("x.svg", source); }, ThrowsMessage<AssetError>(HasSubstr("x.svg")))
            << source;
    }
}

TEST_F(Pictures, LoadWithoutAGraphicsContext) {
    const Ref<Sprite> block = LoadSprite("blocks/brick");
    EXPECT_EQ(block->Bounds(), (Rect{Vec2(-0.5f), Vec2(0.5f)}));
    // Loading the same name again gives the same sprite; another pivot, as in the next line, gives
    // one with other bounds.
    EXPECT_EQ(block, LoadSprite("blocks/brick"));
    EXPECT_EQ(LoadSprite("blocks/brick", {0, 0})->Bounds(), (Rect{Vec2(0), Vec2(1)}));
    // Five frames of 16 pixels make a strip 80 wide. It cannot be cut into 3 whole frames, hence
    // the error expected below.
    EXPECT_EQ(LoadSpriteSheet("effects/puff", 5).at(1)->Region, (Rect{{16, 0}, {32, 16}}));
    EXPECT_EQ(block->PixelAt(8, 8).a, 1.0f);
    EXPECT_EQ(block->PixelAt(16, 8), kClear);

    EXPECT_THAT([] { LoadSprite("guns/nothing"); }, ThrowsMessage<AssetError>(HasSubstr("guns/nothing")));
    EXPECT_THAT([] { LoadSpriteSheet("effects/puff", 3); }, ThrowsMessage<AssetError>(HasSubstr("effects/puff")));
}

TEST_F(PictureTest, EveryShippedPictureDrawsSomething) {
    camera.Background = kMagenta;
    SpriteRenderer& shown = Show({});
    for (const std::string folder : {"sprites", "icons"}) {
        const std::filesystem::path root = Resources::FilePath(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".xpm" && entry.path().extension() != ".svg") continue;
            const std::string name = entry.path().lexically_relative(root).replace_extension().string();
            shown.Sprite = folder == "icons" ? LoadIcon(name) : LoadSprite(name);
            // OrthographicSize is half the height of the view, so a picture takes up half the
            // height whatever its own size.
            camera.OrthographicSize = shown.Sprite->Size().y;
            Shoot();
            // A single pixel that differs from the background is enough. Magenta serves as a
            // colour that pictures are unlikely to be filled with.
            EXPECT_LT(std::ranges::count(picture.Pixels, Rgba::From(kMagenta)), std::ssize(picture.Pixels)) << name;
        }
    }
}

TEST_F(Pictures, ATextureOutlivesItsWindowAndIsDrawnInTheNext) {
    CreateObject("Camera").Add<Camera>();
    const Ref<Sprite> block = LoadSprite("blocks/brick");
    CreateObject("Block").Add<SpriteRenderer>(block);
    for (int round = 0; round < 2; ++round) {
        // Window and renderer end with each round while block lives on, so the second round has to
        // bring the texture to a new graphics context.
        Window window({.Width = 160, .Height = 160, .Offscreen = true});
        Renderer renderer(window);
        renderer.Draw();
        EXPECT_EQ(renderer.Capture().At(80, 80).ToColor(), block->PixelAt(8, 8));
    }
}

TEST(Png, IsWrittenOrTheFileIsNamed) {
    // The process id keeps test processes that run at the same time from writing to the same file.
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / fmt::format("shot-{}.png", getpid());
    SavePng(Bitmap(3, 2), file);
    EXPECT_THAT(ReadWholeFile(file).value_or(""), testing::StartsWith("\x89PNG"));
    // The path leads through a regular file as if it were a folder, so it cannot be opened.
    EXPECT_THAT([&] { SavePng(Bitmap(3, 2), file / "x.png"); }, ThrowsMessage<std::runtime_error>(HasSubstr("x.png")));
    std::filesystem::remove(file);
}

TEST_F(Pictures, AWindowWithoutADisplayIsRefused) {
    // The variables stay unset for the rest of the process.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THAT([] { Window window({}); }, ThrowsMessage<GraphicsError>(HasSubstr("No display")));
}

}  // namespace
}  // namespace engine
