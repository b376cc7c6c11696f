#include <arpa/inet.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>

#include "app/process.h"
#include "engine/core/text.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "game/interaction/inventory/item_button.h"
#include "game/interaction/inventory/ui_item_controller.h"
#include "game/interaction/parameters/parameter_rows.h"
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
        const int index = (HalfHeight - dy) * 2 * HalfWidth + dx + HalfWidth;
        return Pixels[static_cast<std::size_t>(index)];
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

// A run of pixels along the middle row, or the middle column, of a picture.
struct Span {
    float Middle = 0.0f;
    int Width = 0;
};

// The longest run for which the test holds, when it is long enough to be a thing.
std::optional<Span> LongestRun(const Picture& now, bool isColumn, const std::function<bool(int dx, int dy)>& holds) {
    const int half = isColumn ? now.HalfHeight : now.HalfWidth;
    const float center = isColumn ? now.Center.y : now.Center.x;
    Span longest;
    int run = 0;
    for (int d = -half + 1; d < half; ++d) {
        run = (isColumn ? holds(0, d) : holds(d, 0)) ? run + 1 : 0;
        if (run > longest.Width) longest = {center + static_cast<float>(d) - static_cast<float>(run - 1) / 2.0f, run};
    }
    if (longest.Width < 10) return std::nullopt;
    return longest;
}

// The run of pixels along the middle row that differ from the background.
std::optional<Span> ThingAlong(const Picture& now, const Picture& background) {
    return LongestRun(now, false, [&](int dx, int dy) { return !Alike(now.At(dx, dy), background.At(dx, dy)); });
}

// The room and the interface are grey and blue; wood, brass and flames are warm. This needs no background, and so
// still finds a thing after the view has moved.
bool IsWarm(Colour colour) { return colour[0] > colour[2] + 30; }

std::optional<Span> WarmAlong(const Picture& now, bool isColumn = false) {
    return LongestRun(now, isColumn, [&](int dx, int dy) { return IsWarm(now.At(dx, dy)); });
}

// The real program on a virtual X display, worked by a real mouse pointer. The driver only tells where things are:
// it runs the same room at the same size, and is shown the same moves where the layout depends on them.
class RealWindow : public GameTest {
protected:
    RealWindow() : RealWindow(glm::ivec2(kWidth, kHeight)) {}
    explicit RealWindow(glm::ivec2 display)
        : _server(
              fmt::format("Xvfb -displayfd 3 3>display -noreset -fbdir . -screen 0 {}x{}x24", display.x, display.y)) {}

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
        FindWindow();
    }

    // Where the window's top left corner lies on the display, which it covers unless the display is larger.
    void FindWindow() {
        Process search(_display + " xdotool search --onlyvisible --name '^Quorb Vintle$' getwindowgeometry --shell");
        ASSERT_EQ(search.Wait(), 0) << search.Output();
        const std::string geometry = search.Output();
        const auto number = [&](std::string_view key) {
            const std::size_t at = geometry.find(key);
            return at == std::string::npos ? -1 : std::stoi(geometry.substr(at + key.size()));
        };
        _corner = {number("\nX="), number("\nY=")};
        ASSERT_TRUE(_corner.x >= 0 && _corner.y >= 0) << geometry;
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

    // The point of the display under a pixel of the window, which counts from its bottom left corner.
    glm::ivec2 OnTheDisplay(Vec2 pixel) const {
        return _corner + glm::ivec2(static_cast<int>(pixel.x), kHeight - static_cast<int>(pixel.y));
    }

    std::string To(Vec2 pixel) const { return Jump(pixel) + "sleep 0.2 "; }

    std::string Click(Vec2 pixel) const { return To(pixel) + "click 1 sleep 0.3 "; }

    // Straight there, without waiting.
    std::string Jump(Vec2 pixel) const {
        const glm::ivec2 point = OnTheDisplay(pixel);
        return fmt::format(" mousemove {} {} ", point.x, point.y);
    }

    // Presses on an inventory button and moves out into the room, with the button still down.
    std::string DragOut(Vec2 button, Vec2 to) const {
        return To(button - Vec2(0, 1)) + "mousedown 1" + To(button + Vec2(80, 0)) + To(to);
    }

    static Vec2 CenterOf(const SceneObject& object) { return object.Get<ui::Box>()->ScreenRect().Center(); }

    // The frame buffer is an XWD file.
    Picture Take(Vec2 center, int halfWidth, int halfHeight) const {
        const std::string file = engine::ReadWholeFile(_server.Folder() / "Xvfb_screen0").value();
        std::uint32_t header[20];
        std::memcpy(header, file.data(), sizeof(header));
        const std::size_t pixels = ntohl(header[0]) + ntohl(header[19]) * 12;
        const std::size_t bytesPerLine = ntohl(header[12]);
        Picture picture{center, halfWidth, halfHeight, {}};
        const glm::ivec2 middle = OnTheDisplay(center);
        const int left = middle.x - halfWidth;
        const int top = middle.y - halfHeight;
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

    // Opens the list of tools, picks one and closes the list again.
    std::string Choose(ToolModeType type) {
        const Vec2 toolButton = CenterOf(Play().FindUi("Tool Button"));
        return Click(toolButton) + Click(ToolButton(type)) + Click(toolButton);
    }

    // Closes the tutorial in both rooms, and looks at the floor once nothing moves on it.
    void CloseTutorial() {
        const Vec2 close = CenterOf(Play().FindUi("Close Tutorial Button"));
        Play().TapUi("Close Tutorial Button");
        floorRow = Play().PixelOf({0.0f, -3.5f});
        floorHalfWidth = static_cast<int>(Play().PixelOf({7.5f, 0}).x - floorRow.x);
        Mouse(Click(close));
        emptyFloor = AtRest(floorRow, floorHalfWidth, 8);
    }

    static bool Shows(const ui::ScrollView& list, const SceneObject& button) {
        const engine::Rect view = list.Viewport->ScreenRect();
        const engine::Rect box = button.Get<ui::Box>()->ScreenRect();
        return view.Contains(box.Min) && view.Contains(box.Max);
    }

    // Opens the tab in both rooms, where its list shows its top, and turns the wheel down by as many notches in both.
    // Gives how far the list has moved, in pixels.
    float TurnDown(std::string_view tab, ui::ScrollView& list, int notches) {
        list.ScrollToStart();
        Play().Frames();
        const float top = list.Content->ScreenRect().Max.y;
        for (int i = 0; i < notches; ++i) list.OnWheel(-1.0f);
        Play().Frames();
        const Vec2 middle = list.Viewport->ScreenRect().Center();
        std::string wheel = Click(CenterOf(Play().FindUi(tab))) + To(middle);
        if (notches > 0) wheel += fmt::format("click --repeat {} --delay 30 5", notches);
        Mouse(wheel);
        AtRest(middle, 100, 120);
        return list.Content->ScreenRect().Max.y - top;
    }

    // Opens the item's tab in both rooms and turns the wheel in both until its button shows whole: the driver's list
    // counts the notches, wherever the button lies in it. Gives where the button is then.
    Vec2 ShowItem(std::string_view item, std::string_view tab) {
        SceneObject& button = Play().ShowItemButton(item);
        ui::ScrollView& list = *button.GetInParent<ui::ScrollView>();
        list.ScrollToStart();
        Play().Frames();
        int notches = 0;
        for (; !Shows(list, button) && list.ScrollPosition() > 0.0f; ++notches) {
            list.OnWheel(-1.0f);
            Play().Frames();
        }
        TurnDown(tab, list, notches);
        return CenterOf(button);
    }

    // What lies on the floor, once it has come to rest.
    std::optional<Span> OnTheFloor() const { return ThingAlong(AtRest(floorRow, floorHalfWidth, 8), emptyFloor); }

    // Quits by the window manager's way and finds nothing amiss.
    void Quit() {
        game->Signal(SIGTERM);
        EXPECT_EQ(game->Wait(), 0);
        EXPECT_EQ(Logged("Uncaught error"), 0);
        EXPECT_FALSE(
            engine::Contains(engine::ReadWholeFile(game->Folder() / "data/game.log").value(), "Uncaught error"));
    }

private:
    Process _server;
    std::string _display;
    glm::ivec2 _corner{};

protected:
    std::optional<Process> game;
    // Just above the floor, where a box lies.
    Vec2 floorRow{};
    int floorHalfWidth = 0;
    Picture emptyFloor;
};

TEST_F(RealWindow, AMouseSpawnsCarriesThrowsAndDeletes) {
    CloseTutorial();
    const Vec2 inAir = Play().PixelOf({-2.0f, 0.0f});
    const Vec2 thrownTo = Play().PixelOf({0.0f, 0.5f});
    const std::string chooseDelete = Choose(ToolModeType::Delete);

    const Picture emptyAir = AtRest(inAir, 60);
    const Picture emptyMiddle = Take(inAir);

    Mouse(DragOut(ShowItem("Wood Box", "Blocks Tab Button"), inAir));
    ASSERT_TRUE(Changes(inAir, emptyMiddle)) << "the ghost follows the pointer";
    EXPECT_LT(engine::Distance(CentroidOf(AtRest(inAir, 60), emptyAir), Vec2{}), 3.0f);

    Mouse("mouseup 1");
    std::optional<Span> fallen;
    ASSERT_TRUE(Eventually([&] { return (fallen = OnTheFloor()).has_value(); })) << "the box fell to the floor";
    EXPECT_NEAR(fallen->Middle, inAir.x, static_cast<float>(fallen->Width) / 2.0f);
    const Vec2 box(fallen->Middle, floorRow.y);
    const float half = static_cast<float>(fallen->Width) / 2.0f;

    Mouse(To(box) + "mousedown 1 sleep 0.2" + To((box + inAir) / 2.0f) + To(inAir) + "sleep 1");
    EXPECT_TRUE(Eventually([&] { return !OnTheFloor(); })) << "the box left the floor";
    const Picture carried = AtRest(inAir, 60);
    EXPECT_LT(engine::Distance(CentroidOf(carried, emptyAir), Vec2{}), half / 2.0f) << "it hangs from the pointer";
    EXPECT_FALSE(StandsOnACorner(carried, emptyAir, half));

    // Three notches with the button down turn what is held by 45 degrees about the pointer.
    Mouse("click --repeat 3 --delay 100 4");
    Picture turned = carried;
    EXPECT_TRUE(Eventually([&] { return StandsOnACorner(turned = Take(inAir, 60), emptyAir, half); }))
        << "the wheel turns what is held";
    EXPECT_LT(engine::Distance(CentroidOf(turned, emptyAir), Vec2{}), half / 2.0f) << "about the pointer";
    // Long after the wheel has come to rest, what is held has not swung back upright.
    std::this_thread::sleep_for(3s);
    EXPECT_GT(Difference(AtRest(inAir, 60), carried), 0.1f) << "it stays turned while it is held";
    Mouse("click --repeat 3 --delay 100 5");
    EXPECT_TRUE(Eventually([&] { return Difference(Take(inAir, 60), carried) < 0.02f; })) << "and turns back";

    std::string fling;
    for (int step = 1; step <= 8; ++step) {
        const Vec2 at = engine::Lerp(inAir, thrownTo, static_cast<float>(step) / 8.0f);
        fling += Jump(at) + "sleep 0.03 ";
    }
    Mouse(fling + "mouseup 1");
    std::optional<Span> landed;
    ASSERT_TRUE(Eventually([&] { return (landed = OnTheFloor()).has_value(); }));
    EXPECT_GT(landed->Middle, thrownTo.x) << "a box let go while it moves flies on";

    Mouse(chooseDelete + Click({landed->Middle, floorRow.y}));
    EXPECT_TRUE(EventuallyLogged("REMOVED , , , Wood Box(Clone)1", 1)) << game->Output();
    EXPECT_TRUE(Eventually([&] { return !OnTheFloor(); })) << "the box is gone";

    Quit();
}

TEST_F(RealWindow, TheWheelZoomsAboutThePointerAndADragPansTheRoomWithAGlide) {
    CloseTutorial();
    const std::string chooseDelete = Choose(ToolModeType::Delete);
    Mouse(DragOut(ShowItem("Wood Box", "Blocks Tab Button"), Play().PixelOf({-3.0f, 0.0f})) + "mouseup 1");
    std::optional<Span> fallen;
    ASSERT_TRUE(Eventually([&] { return (fallen = OnTheFloor()).has_value(); }));

    // The box across and from top to bottom, through the pointer.
    const Vec2 pointer(std::round(fallen->Middle), floorRow.y);
    const auto across = [&] { return WarmAlong(AtRest(pointer, 300, 1)); };
    const auto upright = [&] { return WarmAlong(Take(pointer + Vec2(0, 40), 1, 80), true); };
    const auto ends = [&](const Span& span) {
        const float half = static_cast<float>(span.Width) / 2.0f;
        return Vec2(span.Middle + half - pointer.y, span.Middle - half - pointer.y);
    };
    const std::optional<Span> wide = across();
    const std::optional<Span> tall = upright();
    ASSERT_TRUE(wide && tall);

    // No tool takes the wheel: it zooms with the delete tool as well.
    Mouse(chooseDelete + To(pointer) + "click --repeat 4 --delay 100 5");
    std::optional<Span> narrow;
    ASSERT_TRUE(Eventually([&] { return (narrow = across()) && narrow->Width < wide->Width * 3 / 4; }))
        << "the wheel zooms out";
    const float scale = static_cast<float>(narrow->Width) / static_cast<float>(wide->Width);
    EXPECT_NEAR(narrow->Middle - pointer.x, scale * (wide->Middle - pointer.x), 2.0f) << "about the pointer";
    const std::optional<Span> short_ = upright();
    ASSERT_TRUE(short_);
    EXPECT_LT(engine::Distance(ends(*short_), ends(*tall) * scale), 3.0f) << "about the pointer";

    Mouse("click --repeat 4 --delay 100 4");
    EXPECT_TRUE(Eventually([&] {
        const std::optional<Span> back = across();
        return back && std::abs(back->Width - wide->Width) <= 2 && std::abs(back->Middle - wide->Middle) <= 2.0f;
    })) << "as many notches the other way zoom back in";

    // A pan alone takes the world along at less than half the pointer's pace: the rest is the glide.
    const Vec2 emptyRoom = pointer + Vec2(0, 200);
    const float pushed = 40.0f;
    Mouse(To(emptyRoom) + "mousedown 1 sleep 0.3" + Jump(emptyRoom + Vec2(pushed, 0)) + "sleep 0.1 mouseup 1");
    const std::optional<Span> released = WarmAlong(Take(pointer, 300, 1));
    const std::optional<Span> rested = across();
    ASSERT_TRUE(released && rested);
    EXPECT_GT(rested->Middle - wide->Middle, pushed) << "the room follows the pointer, and glides on";
    EXPECT_GT(rested->Middle - released->Middle, 5.0f) << "it still moves after the release";

    Quit();
}

TEST_F(RealWindow, AnArmedItemSpawnsWhereTheMouseClicksAndTheBroomClearsTheRoom) {
    CloseTutorial();
    const engine::Rect panel = Play().FindUi("Panel").Get<ui::Box>()->ScreenRect();
    const Vec2 onPanel(panel.Min.x + 4.0f, panel.Center().y);
    const Vec2 broom = CenterOf(Play().FindUi("Clear Button"));
    const Vec2 left = Play().PixelOf({-3.0f, -3.5f});
    const Vec2 right = Play().PixelOf({3.0f, -3.5f});
    const Picture emptyLeft = Take(left, 60, 8);
    const Picture emptyRight = Take(right, 60, 8);
    const auto holdsABox = [&](Vec2 at, const Picture& empty) {
        return Eventually([&] { return ThingAlong(AtRest(at, 60, 8), empty).has_value(); });
    };
    const std::string spawned = "(add/remove block): Wood Box(Clone)\n";

    Mouse(Click(ShowItem("Wood Box", "Blocks Tab Button")) + Click(left));
    EXPECT_TRUE(holdsABox(left, emptyLeft)) << "a click in the room spawns the armed item there";
    Mouse(Click(left) + Click(onPanel) + Click(right));
    EXPECT_TRUE(holdsABox(right, emptyRight));
    EXPECT_TRUE(holdsABox(left, emptyLeft));
    EXPECT_EQ(Logged(spawned), 2) << "a click on the box, or on the interface, spawns nothing";

    Mouse(Click(broom));
    EXPECT_TRUE(Eventually([&] {
        return Difference(AtRest(left, 60, 8), emptyLeft) < 0.02f &&
               Difference(AtRest(right, 60, 8), emptyRight) < 0.02f;
    })) << "the broom leaves an empty room";

    Quit();
}

// The wheel scrolls the list down; a drag that begins on a button scrolls it back, and the ghost that the drag pulled
// out is taken back.
TEST_F(RealWindow, TheWheelAndADragScrollTheInventoryAndADropOnItSpawnsNothing) {
    CloseTutorial();
    const std::string_view tabName = "Blocks Tab Button";
    const Vec2 tab = CenterOf(Play().FindUi(tabName));
    ui::ScrollView& list = *Play().ShowItemButton("Wood Box").GetInParent<ui::ScrollView>();
    const float turned = TurnDown(tabName, list, 2);
    ASSERT_GT(turned, 0.0f) << "the list is longer than it shows";
    const engine::Rect view = list.Viewport->ScreenRect();
    const Picture atTurn = AtRest(view.Center(), 100, 120);

    // The block whose button shows highest in the list, dragged down to the foot of the list: further than the wheel
    // took it, and not beyond the inventory.
    std::string item;
    Vec2 button{};
    const std::vector<playtest::LibraryEntry> library = Play().Library();
    const auto& items = UiItemController::Instance()->Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SceneObject& shown = UiItemController::Instance()->GetItemButton(items[i])->Object();
        if (!shown.IsActive() || !Shows(list, shown) || CenterOf(shown).y <= button.y) continue;
        item = library[i].Name;
        button = CenterOf(shown);
    }
    const Vec2 foot(button.x, view.Min.y + 10.0f);
    ASSERT_GT(button.y - foot.y, turned + 20.0f) << item;

    Mouse(To(button) + "mousedown 1" + To(engine::Lerp(button, foot, 1.0f / 3.0f)) +
          To(engine::Lerp(button, foot, 2.0f / 3.0f)) + To(foot) + "mouseup 1");
    EXPECT_TRUE(EventuallyLogged(fmt::format("REMOVED , , , {}(Clone)1", item), 1))
        << "the ghost dropped on the inventory is gone";
    const Picture dragged = AtRest(view.Center(), 100, 120);
    EXPECT_GT(Difference(dragged, atTurn), 0.3f);
    EXPECT_FALSE(OnTheFloor()) << "nothing fell into the room";

    // A tab opens at its top.
    Mouse(Click(tab));
    EXPECT_LT(Difference(AtRest(view.Center(), 100, 120), dragged), 0.02f)
        << "the drag scrolled the list back to its top";

    Quit();
}

TEST_F(RealWindow, ADoubleClickOpensTheParametersWhoseButtonsAndSlidersWork) {
    CloseTutorial();
    const Vec2 item = ShowItem("Wood Box", "Blocks Tab Button");
    const Vec2 onFloor = Play().PixelOf({-3.0f, -3.5f});
    Play().Spawn("Wood Box", {-3.0f, 0.0f});
    Play().Wait(2.0f);
    Play().Tap({-3.0f, -3.5f});
    Play().Tap({-3.0f, -3.5f});
    Play().Wait(0.5f);
    Vec2 flip{};
    for (const Ref<ParameterButton>& row : engine::FindAll<ParameterButton>())
        if (row->parameterName == "flip H") flip = CenterOf(row->Object());
    Ref<ParameterSlider> scale;
    for (const Ref<ParameterSlider>& row : engine::FindAll<ParameterSlider>())
        if (row->parameterName == "scale") scale = row;
    ASSERT_TRUE(scale && flip != Vec2{}) << "the driver opened the panel";
    const engine::Rect track = scale->slider->Object().Get<ui::Box>()->ScreenRect();
    // The driver reads where on the slider a click takes the value.
    const Vec2 onTrack(track.Min.x + 0.2f * track.Size().x, track.Center().y);
    Play().DownAtPixel(0, onTrack);
    Play().Up(0);
    const float scaled = scale->slider->Value();

    Mouse(DragOut(item, Play().PixelOf({-3.0f, 0.0f})) + "mouseup 1");
    std::optional<Span> box;
    ASSERT_TRUE(Eventually([&] { return (box = WarmAlong(AtRest(onFloor, 150, 1))).has_value(); }));
    // From the floor up, through the middle of the box.
    const Vec2 column(box->Middle, onFloor.y + 50.0f);
    const auto height = [&] { return WarmAlong(AtRest(column, 1, 100), true); };
    const std::optional<Span> before = height();
    ASSERT_TRUE(before);
    const Picture closed = Take(flip, 40, 10);
    const Picture upright = AtRest(onFloor, 40);

    Mouse(To(onFloor) + "click --repeat 2 --delay 120 1");
    EXPECT_TRUE(Changes(flip, closed)) << "a double click opens the panel";
    Mouse(Click(flip));
    EXPECT_TRUE(Eventually([&] { return Difference(Take(onFloor, 40), upright) > 0.2f; })) << "flip H mirrors the box";

    Mouse(Click(onTrack));
    std::optional<Span> after;
    EXPECT_TRUE(Eventually([&] {
        after = height();
        return after && std::abs(static_cast<float>(after->Width) / static_cast<float>(before->Width) - scaled) < 0.15f;
    })) << "the slider scales the box to "
        << scaled << ", its height is " << (after ? after->Width : 0) << " of " << before->Width;

    Quit();
}

// The buttons for a held gun: a mouse has no second finger to tap them with, but U presses them.
TEST_F(RealWindow, AHeldGunShowsQuickButtonsThatTheKeyPresses) {
    CloseTutorial();
    const Vec2 pistol = CenterOf(Play().ShowItemButton("Pistol"));
    const Vec2 tab = CenterOf(Play().FindUi("Firearms Tab Button"));
    const Vec2 quickButton = CenterOf(*engine::FindObject("Quick Activate Button", Inactive::Include));
    const Vec2 onFloor = Play().PixelOf({-3.0f, -3.5f});
    const Vec2 inAir = Play().PixelOf({-3.0f, 1.0f});
    const Picture emptyFloorThere = AtRest(onFloor, 80, 24);
    const Picture noButton = Take(quickButton, 20);
    // The flash and the brass of a shot; the room, the gun and the frost are all paler or bluer.
    const auto flames = [](const Picture& picture) {
        return std::ranges::count_if(picture.Pixels, [](Colour c) { return c[0] > 200 && c[2] < 120; });
    };

    Mouse(Click(tab) + DragOut(pistol, Play().PixelOf({-3.0f, 0.0f})) + "mouseup 1");
    Vec2 lying{};
    ASSERT_TRUE(Eventually([&] {
        const Picture now = AtRest(onFloor, 80, 24);
        lying = onFloor + CentroidOf(now, emptyFloorThere);
        return Difference(now, emptyFloorThere) > 0.02f;
    })) << "the pistol fell to the floor";

    Mouse(To(lying) + "mousedown 1 sleep 0.2" + To((lying + inAir) / 2.0f) + To(inAir));
    EXPECT_TRUE(Changes(quickButton, noButton)) << "the quick buttons appear while the gun is held";
    // The recorder's red marks may lie in the square at this size.
    const auto unfired = flames(Take(inAir, 80));
    Mouse("key u");
    EXPECT_TRUE(Eventually([&] { return flames(Take(inAir, 80)) > unfired + 20; })) << "U fires the gun";
    Mouse("mouseup 1");
    EXPECT_TRUE(Eventually([&] { return Difference(Take(quickButton, 20), noButton) < 0.05f; }))
        << "the quick buttons go with the hold";

    Quit();
}

// Without a window manager nobody makes the window cover the display when it asks to: it keeps its size, and the
// picture has to keep fitting it, on the way into full screen and on the way out.
class RealWindowOnALargerDisplay : public RealWindow {
protected:
    RealWindowOnALargerDisplay() : RealWindow(glm::ivec2(2560, 1440)) {}
};

TEST_F(RealWindowOnALargerDisplay, EverySwitchOfFullScreenKeepsThePictureWholeWhereTheWindowKeepsItsSize) {
    CloseTutorial();
    const Vec2 broom = CenterOf(Play().FindUi("Clear Button"));
    const Vec2 onFloor = Play().PixelOf({-3.0f, -3.5f});
    const Picture emptyFloorThere = Take(onFloor, 60, 8);
    const Picture windowed = AtRest(broom, 24);
    // The box stays armed when the broom clears the room.
    Mouse(Click(ShowItem("Wood Box", "Blocks Tab Button")));

    for (int presses = 1; presses <= 4; ++presses) {
        Mouse(Click(onFloor));
        ASSERT_TRUE(Eventually([&] { return ThingAlong(AtRest(onFloor, 60, 8), emptyFloorThere).has_value(); }))
            << "a click spawns a box after F11 was pressed " << presses - 1 << " times";
        // The broom sits in the top right corner, the first thing to be cut off by a picture drawn for the display.
        Mouse(To(Play().PixelOf({0.0f, 2.0f})) + "key F11 sleep 1" + Click(broom));
        EXPECT_TRUE(Eventually([&] { return Difference(AtRest(onFloor, 60, 8), emptyFloorThere) < 0.02f; }))
            << "after F11 was pressed " << presses
            << " times the broom is still where it was drawn, and clears the room";
        EXPECT_LT(Difference(AtRest(broom, 24), windowed), 0.05f) << "and it is drawn whole";
    }

    Quit();
}

TEST_F(RealWindow, AnInterruptQuitsCleanly) {
    game->Signal(SIGINT);
    EXPECT_EQ(game->Wait(), 0);
    EXPECT_TRUE(engine::Contains(StoredPreferences(), "Analytics_TotalEngagementSeconds"));
}

}  // namespace
