#include <arpa/inet.h>

#include <array>
#include <cmath>
#include <cstring>

#include "app/process.h"
#include "engine/core/text.h"
#include "engine/ui/box.h"
#include "game/interaction/tools/tool_ui_window.h"
#include "support/game/game_test.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 1024;
constexpr int kHeight = 576;
// Colours drawn from one texture differ a little from frame to frame as things move by a fraction of a pixel.
constexpr int kTolerance = 24;

using Colour = std::array<int, 3>;

bool Alike(Colour a, Colour b) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > kTolerance) return false;
    return true;
}

// A rectangle of the screen, as the display's frame buffer held it. Offsets are in pixels from its centre, y up.
struct Picture {
    Vec2 Center;
    int HalfWidth = 0;
    int HalfHeight = 0;
    std::vector<Colour> Pixels;

    Colour At(int dx, int dy) const {
        return Pixels[static_cast<std::size_t>((HalfHeight - dy) * 2 * HalfWidth + dx + HalfWidth)];
    }
    bool Holds(int dx, int dy) const {
        return dx >= -HalfWidth && dx < HalfWidth && dy > -HalfHeight && dy <= HalfHeight;
    }
};

// The share of pixels that differ from the other picture of the same place.
float Difference(const Picture& a, const Picture& b) {
    int different = 0;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i) different += !Alike(a.Pixels[i], b.Pixels[i]);
    return static_cast<float>(different) / static_cast<float>(a.Pixels.size());
}

// The middle of what differs from the background.
Vec2 CentroidOf(const Picture& now, const Picture& background) {
    Vec2 sum{};
    int count = 0;
    for (int dy = -now.HalfHeight + 1; dy <= now.HalfHeight; ++dy) {
        for (int dx = -now.HalfWidth; dx < now.HalfWidth; ++dx) {
            if (Alike(now.At(dx, dy), background.At(dx, dy))) continue;
            sum += Vec2(dx, dy);
            ++count;
        }
    }
    return count == 0 ? Vec2{} : sum / static_cast<float>(count);
}

// Whether the square that hangs about the middle stands on one corner: its four tips cover the background and the
// corners of the square as it stood upright do not.
bool StandsOnACorner(const Picture& now, const Picture& background, float half) {
    const Vec2 middle = CentroidOf(now, background);
    const auto covers = [&](Vec2 offset) {
        const Vec2 at = middle + offset * half;
        const int dx = static_cast<int>(std::lround(at.x));
        const int dy = static_cast<int>(std::lround(at.y));
        return now.Holds(dx, dy) && !Alike(now.At(dx, dy), background.At(dx, dy));
    };
    for (const Vec2& tip : {Vec2(1.2f, 0), Vec2(-1.2f, 0), Vec2(0, 1.2f), Vec2(0, -1.2f)})
        if (!covers(tip)) return false;
    for (const Vec2& corner : {Vec2(0.85f, 0.85f), Vec2(-0.85f, 0.85f), Vec2(0.85f, -0.85f), Vec2(-0.85f, -0.85f)})
        if (covers(corner)) return false;
    return true;
}

// The run of pixels along the middle row that differ from the background, when there is one.
struct Span {
    float Middle = 0.0f;
    int Width = 0;
};

std::optional<Span> ThingAlong(const Picture& now, const Picture& background) {
    Span longest;
    int run = 0;
    for (int dx = -now.HalfWidth; dx < now.HalfWidth; ++dx) {
        run = Alike(now.At(dx, 0), background.At(dx, 0)) ? 0 : run + 1;
        if (run > longest.Width)
            longest = {now.Center.x + static_cast<float>(dx) - static_cast<float>(run) / 2.0f, run};
    }
    if (longest.Width < 10) return std::nullopt;
    return longest;
}

// The real program on a virtual X display, worked by a real mouse pointer. The driver only tells where things are:
// it runs the same room at the same size, and is shown the same moves where the layout depends on them.
class RealWindow : public GameTest {
protected:
    void SetUp() override {
        options.Game.Width = kWidth;
        options.Game.Height = kHeight;
        options.Tutorial = true;
        // The server writes its display number alone to a file of its own once it takes connections: its other
        // output, such as the keyboard compiler's warnings, may come before or after it.
        std::string number;
        ASSERT_TRUE(Eventually([&] {
            number = engine::ReadWholeFile(_server.Folder() / "display").value_or("");
            return number.ends_with('\n');
        })) << _server.Output();
        _display = "DISPLAY=:" + std::string(engine::Trimmed(number));
        game.emplace(fmt::format("-u WAYLAND_DISPLAY {} {} --size {}x{} --data-dir data --network on --verbose",
                                 _display, BuiltProgram("quorb-vintle"), kWidth, kHeight));
        // The tutorial is the last thing to appear, and its router saves the record.
        ASSERT_TRUE(Eventually([this] { return engine::Contains(StoredPreferences(), "IsEducationShown\\\":true"); }))
            << game->Output();
        std::this_thread::sleep_for(2s);
    }

    std::string StoredPreferences() const {
        return engine::ReadWholeFile(game->Folder() / "data/preferences.json").value_or("");
    }

    // How often the program's log so far holds the text.
    int Logged(std::string_view text) const {
        const std::string log = game->Output();
        int count = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }

    bool EventuallyLogged(std::string_view text, int count) const {
        return Eventually([&] { return Logged(text) >= count; });
    }

    void Mouse(const std::string& commands) const {
        ASSERT_EQ(Process(_display + " xdotool " + commands).Wait(), 0) << commands;
    }

    static std::string To(Vec2 pixel) {
        return fmt::format(" mousemove {} {} sleep 0.2 ", static_cast<int>(pixel.x),
                           kHeight - static_cast<int>(pixel.y));
    }

    static std::string Click(Vec2 pixel) { return To(pixel) + "click 1 sleep 0.3 "; }

    static Vec2 CenterOf(const SceneObject& object) { return object.Get<ui::Box>()->ScreenRect().Center(); }

    // The frame buffer is an XWD file.
    Picture Take(Vec2 center, int halfWidth, int halfHeight) const {
        const std::string file = engine::ReadWholeFile(_server.Folder() / "Xvfb_screen0").value();
        std::uint32_t header[20];
        std::memcpy(header, file.data(), sizeof(header));
        const std::size_t pixels = ntohl(header[0]) + ntohl(header[19]) * 12;
        const std::size_t bytesPerLine = ntohl(header[12]);
        Picture picture{center, halfWidth, halfHeight, {}};
        const int left = static_cast<int>(center.x) - halfWidth;
        const int top = kHeight - static_cast<int>(center.y) - halfHeight;
        for (int y = top; y < top + 2 * halfHeight; ++y) {
            for (int x = left; x < left + 2 * halfWidth; ++x) {
                const auto* pixel =
                    reinterpret_cast<const unsigned char*>(file.data() + pixels + y * bytesPerLine + x * 4);
                picture.Pixels.push_back({pixel[2], pixel[1], pixel[0]});
            }
        }
        return picture;
    }
    Picture Take(Vec2 center, int half = 16) const { return Take(center, half, half); }

    // Whether most of the square comes to differ from how it was.
    bool Changes(Vec2 center, const Picture& before) const {
        return Eventually(
            [&] { return Difference(Take(center, before.HalfWidth, before.HalfHeight), before) > 0.33f; });
    }

    // Once nothing moves in it any more.
    Picture AtRest(Vec2 center, int halfWidth, int halfHeight) const {
        Picture last = Take(center, halfWidth, halfHeight);
        Eventually([&] {
            std::this_thread::sleep_for(300ms);
            Picture now = Take(center, halfWidth, halfHeight);
            const bool isStill = Difference(now, last) < 0.01f;
            last = std::move(now);
            return isStill;
        });
        return last;
    }
    Picture AtRest(Vec2 center, int half = 16) const { return AtRest(center, half, half); }

    // Where the tool's button is once the list is open.
    Vec2 ToolButton(ToolModeType type) {
        Play().TapUi("Tool Button");
        Vec2 center{};
        for (const Ref<ToolUiButton>& button : engine::FindAll<ToolUiButton>())
            if (button->Type == type) center = CenterOf(button->Object());
        Play().TapUi("Tool Button");
        return center;
    }

    // Quits by the window manager's way and finds nothing amiss.
    void Quit() {
        game->Signal(SIGTERM);
        EXPECT_EQ(game->Wait(), 0);
        EXPECT_EQ(Logged("Uncaught error"), 0);
        EXPECT_FALSE(
            engine::Contains(engine::ReadWholeFile(game->Folder() / "data/game.log").value(), "Uncaught error"));
    }

private:
    Process _server{fmt::format("Xvfb -displayfd 3 3>display -noreset -fbdir . -screen 0 {}x{}x24", kWidth, kHeight)};
    std::string _display;

protected:
    std::optional<Process> game;
};

TEST_F(RealWindow, AMouseSpawnsCarriesThrowsAndDeletes) {
    const Vec2 closeTutorial = CenterOf(Play().FindUi("Close Tutorial Button"));
    Play().TapUi("Close Tutorial Button");
    const Vec2 item = CenterOf(Play().ShowItemButton("Wood Box"));
    const Vec2 tab = CenterOf(Play().FindUi("Blocks Tab Button"));
    const Vec2 inAir = Play().PixelOf({-2.0f, 0.0f});
    const Vec2 floorRow = Play().PixelOf({0.0f, -3.5f});
    const Vec2 thrownTo = Play().PixelOf({0.0f, 0.5f});
    const Vec2 deleteTool = ToolButton(ToolModeType::Delete);
    const Vec2 toolButton = CenterOf(Play().FindUi("Tool Button"));
    const int halfWidth = static_cast<int>(Play().PixelOf({7.5f, 0}).x - floorRow.x);

    Mouse(Click(closeTutorial));
    const Picture emptyFloor = AtRest(floorRow, halfWidth, 8);
    const Picture emptyAir = AtRest(inAir, 60);
    const Picture emptyMiddle = Take(inAir);
    const auto onFloor = [&] { return ThingAlong(AtRest(floorRow, halfWidth, 8), emptyFloor); };

    Mouse(Click(tab) + To(item - Vec2(0, 1)) + "mousedown 1" + To(item + Vec2(80, 0)) + To(inAir));
    ASSERT_TRUE(Changes(inAir, emptyMiddle)) << "the ghost follows the pointer";
    EXPECT_LT(engine::Distance(CentroidOf(AtRest(inAir, 60), emptyAir), Vec2{}), 3.0f);

    Mouse("mouseup 1");
    std::optional<Span> fallen;
    ASSERT_TRUE(Eventually([&] { return (fallen = onFloor()).has_value(); })) << "the box fell to the floor";
    EXPECT_NEAR(fallen->Middle, inAir.x, static_cast<float>(fallen->Width) / 2.0f);
    const Vec2 box(fallen->Middle, floorRow.y);
    const float half = static_cast<float>(fallen->Width) / 2.0f;

    Mouse(To(box) + "mousedown 1 sleep 0.2" + To((box + inAir) / 2.0f) + To(inAir) + "sleep 1");
    EXPECT_TRUE(Eventually([&] { return !onFloor(); })) << "the box left the floor";
    const Picture carried = AtRest(inAir, 60);
    EXPECT_LT(engine::Distance(CentroidOf(carried, emptyAir), Vec2{}), half / 2.0f) << "it hangs from the pointer";
    EXPECT_FALSE(StandsOnACorner(carried, emptyAir, half));

    // Three notches with the button down turn what is held by 45 degrees about the pointer.
    Mouse("click --repeat 3 --delay 100 4");
    Picture turned = carried;
    EXPECT_TRUE(Eventually([&] { return StandsOnACorner(turned = Take(inAir, 60), emptyAir, half); }))
        << "the wheel turns what is held";
    EXPECT_LT(engine::Distance(CentroidOf(turned, emptyAir), Vec2{}), half / 2.0f) << "about the pointer";

    std::string fling;
    for (int step = 1; step <= 8; ++step) {
        const Vec2 at = engine::Lerp(inAir, thrownTo, static_cast<float>(step) / 8.0f);
        fling += fmt::format(" mousemove {} {} sleep 0.03 ", static_cast<int>(at.x), kHeight - static_cast<int>(at.y));
    }
    Mouse(fling + "mouseup 1");
    std::optional<Span> landed;
    ASSERT_TRUE(Eventually([&] { return (landed = onFloor()).has_value(); }));
    EXPECT_GT(landed->Middle, thrownTo.x) << "a box let go while it moves flies on";

    Mouse(Click(toolButton) + Click(deleteTool) + Click(toolButton) + Click({landed->Middle, floorRow.y}));
    EXPECT_TRUE(EventuallyLogged("REMOVED , , , Wood Box(Clone)1", 1)) << game->Output();
    EXPECT_TRUE(Eventually([&] { return !onFloor(); })) << "the box is gone";

    Quit();
}

TEST_F(RealWindow, AnInterruptQuitsCleanly) {
    game->Signal(SIGINT);
    EXPECT_EQ(game->Wait(), 0);
    EXPECT_TRUE(engine::Contains(StoredPreferences(), "Analytics_TotalEngagementSeconds"));
}

}  // namespace
