#include <arpa/inet.h>

#include <cstring>

#include "app/process.h"
#include "engine/core/text.h"
#include "engine/ui/box.h"
#include "support/game/game_test.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 1024;
constexpr int kHeight = 576;

// The real program on a virtual X display, worked by a real mouse pointer. The driver only tells where things are.
class RealWindow : public GameTest {
protected:
    void SetUp() override {
        options.Game.Width = kWidth;
        options.Game.Height = kHeight;
        // The server writes its display number alone to a file of its own once it takes connections: its other
        // output, such as the keyboard compiler's warnings, may come before or after it.
        std::string number;
        ASSERT_TRUE(Eventually([&] {
            number = engine::ReadWholeFile(_server.Folder() / "display").value_or("");
            return number.ends_with('\n');
        })) << _server.Output();
        _display = "DISPLAY=:" + std::string(engine::Trimmed(number));
        game.emplace(fmt::format("-u WAYLAND_DISPLAY {} {} --size {}x{} --data-dir data --network on", _display,
                                 BuiltProgram("quorb-vintle"), kWidth, kHeight));
        // The tutorial is the last thing to appear, and its router saves the record.
        ASSERT_TRUE(Eventually([this] { return engine::Contains(StoredPreferences(), "IsEducationShown\\\":true"); }))
            << game->Output();
        std::this_thread::sleep_for(2s);
    }

    std::string StoredPreferences() const {
        return engine::ReadWholeFile(game->Folder() / "data/preferences.json").value_or("");
    }

    void Mouse(const std::string& commands) const {
        ASSERT_EQ(Process(_display + " xdotool " + commands).Wait(), 0) << commands;
    }

    static std::string To(Vec2 pixel) {
        return fmt::format(" mousemove {} {} sleep 0.2 ", static_cast<int>(pixel.x),
                           kHeight - static_cast<int>(pixel.y));
    }

    static Vec2 CenterOf(const SceneObject& object) { return object.Get<ui::Box>()->ScreenRect().Center(); }

    // The bytes of a square of the screen, read from the display's own frame buffer, which is an XWD file.
    std::string Picture(Vec2 center, int half = 16) const {
        const std::string file = engine::ReadWholeFile(_server.Folder() / "Xvfb_screen0").value();
        std::uint32_t header[20];
        std::memcpy(header, file.data(), sizeof(header));
        const std::size_t pixels = ntohl(header[0]) + ntohl(header[19]) * 12;
        const int left = static_cast<int>(center.x) - half;
        const int top = kHeight - static_cast<int>(center.y) - half;
        std::string square;
        for (int y = top; y < top + 2 * half; ++y)
            square += file.substr(pixels + y * ntohl(header[12]) + left * 4, half * 8);
        return square;
    }

    // Whether most of the square comes to differ from how it was.
    bool Changes(Vec2 center, const std::string& before) const {
        return Eventually([&] {
            const std::string now = Picture(center);
            int different = 0;
            for (std::size_t i = 0; i < now.size(); i += 4) different += now.compare(i, 3, before, i, 3) != 0;
            return different > std::ssize(now) / 4 / 3;
        });
    }

private:
    Process _server{fmt::format("Xvfb -displayfd 3 3>display -noreset -fbdir . -screen 0 {}x{}x24", kWidth, kHeight)};
    std::string _display;

protected:
    std::optional<Process> game;
};

TEST_F(RealWindow, AMouseSpawnsCarriesTurnsAndZooms) {
    const Vec2 item = CenterOf(Play().ShowItemButton("Wood Box"));
    const Vec2 tab = CenterOf(Play().FindUi("Blocks Tab Button"));
    const Vec2 onFloor = Play().PixelOf({-2.0f, -3.5f});
    const Vec2 inAir = Play().PixelOf({-2.0f, 0.0f});
    const Vec2 floorEdge = Play().PixelOf({-6.0f, -4.0f});
    const std::string emptyFloor = Picture(onFloor);
    const std::string emptyAir = Picture(inAir);

    Mouse(To(tab) + "click 1 sleep 0.5" + To(item - Vec2(0, 1)) + "mousedown 1" + To(item + Vec2(80, 0)) + To(inAir) +
          "mouseup 1");
    ASSERT_TRUE(Changes(onFloor, emptyFloor)) << "the box fell to the floor";

    Mouse("sleep 1" + To(onFloor) + "mousedown 1 sleep 0.2" + To((onFloor + inAir) / 2.0f) + To(inAir) + "sleep 1");
    ASSERT_TRUE(Changes(inAir, emptyAir)) << "the box is carried";

    const std::string upright = Picture(inAir);
    Mouse("click --repeat 3 --delay 100 4 sleep 0.5");
    EXPECT_TRUE(Changes(inAir, upright)) << "the wheel turns what is held";

    const std::string floor = Picture(floorEdge);
    Mouse("mouseup 1 sleep 1 click --repeat 4 --delay 100 4");
    EXPECT_TRUE(Changes(floorEdge, floor)) << "the wheel zooms";

    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0);
    EXPECT_EQ(game->Output(), "");
    EXPECT_FALSE(engine::Contains(engine::ReadWholeFile(game->Folder() / "data/game.log").value(), "Uncaught error"));
}

TEST_F(RealWindow, AnInterruptQuitsCleanly) {
    game->Signal(SIGINT);
    EXPECT_EQ(game->Wait(), 0);
    EXPECT_TRUE(engine::Contains(StoredPreferences(), "Analytics_TotalEngagementSeconds"));
}

}  // namespace
