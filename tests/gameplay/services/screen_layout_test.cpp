#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/ui.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"
#include "game/interaction/tools/grabbed.h"
#include "game/services/remote_config/firebase_remote_config_manager.h"
#include "gameplay/services/services_test.h"

namespace {

// A finger this far inside a control's corner still lands on it.
constexpr float kCornerInset = 3.0f;
// Where an item's middle is when it rests on the floor.
constexpr float kOnFloor = -3.5f;

// Of the shapes that the game is made for.
constexpr float kNarrowestScreen = 700.0f;

constexpr std::pair<int, int> kShapes[] = {{1600, 900}, {1024, 576}, {1024, 768}, {900, 900}, {700, 900}, {400, 900}};

class ScreenLayoutTest : public ServicesTest {
public:
    // As a player sees it with the frame rate shown.
    ScreenLayoutTest() { options.Game.ShowFps = true; }

    // For the table of windows below, which opens them.
    using ServicesTest::IsShown;
    using ServicesTest::Play;
    using ServicesTest::Skip;

    // For a new player each time, who is shown the tutorial and asked for a review as on a first start.
    void StartWithBanner(int width, int height, bool servesInterstitials = false) {
        Desktop().DataDir = folder / fmt::format("player {}", ++_players);
        options.Game.Width = width;
        options.Game.Height = height;
        if (servesInterstitials) {
            // Soon enough for a test, and late enough to leave the start alone.
            ServeAds({"banner", "interstitial"}, R"({"BannersEnabled": true, "InterstitialDelay": 6})");
        } else {
            ServeAds({"banner"}, R"({"BannersEnabled": true})");
        }
        ASSERT_TRUE(Await(FirebaseRemoteConfigManager::IsInitialized));
        ASSERT_TRUE(Await([] { return IsShown("Banner Ad"); }));
        if (servesInterstitials) {
            ASSERT_TRUE(AwaitLog("Interstitial ad loaded"));
        }
        Play().Frames(2);
    }

    // As a window does when the player drags its edge.
    void Resize(int width, int height) {
        Play().Resize(width, height);
        Play().Frames();
    }

    // Faded out to nothing, as a closed panel or a quick button with nothing to act on.
    static bool IsFadedOut(const SceneObject& object) {
        for (const SceneObject* at = &object; at; at = at->Parent())
            if (const Ref<ui::CanvasGroup> group = at->Get<ui::CanvasGroup>(); group && group->Alpha == 0.0f)
                return true;
        return false;
    }

    // Every control that shows, at or below the object when there is one, and every list in place of the controls in
    // it, since a list shows only part of them.
    static std::vector<Ref<SceneObject>> Controls(const SceneObject* within = nullptr) {
        std::vector<Ref<SceneObject>> controls;
        for (const Ref<ui::ScrollView>& list : engine::FindAll<ui::ScrollView>())
            controls.emplace_back(list->Viewport->Object());
        for (const Ref<ui::Control>& control : engine::FindAll<ui::Control>())
            if (!control->GetInParent<ui::ScrollView>()) controls.emplace_back(control->Object());
        std::erase_if(controls, [within](const Ref<SceneObject>& control) {
            return IsFadedOut(*control) || (within && !control->IsWithin(*within));
        });
        return controls;
    }

    // A finger lands on it at its middle and inside each of its corners.
    static bool IsWhole(const SceneObject& control) {
        const engine::Rect rect = control.Get<ui::Box>()->ScreenRect();
        const engine::Rect inside{rect.Min + Vec2(kCornerInset), rect.Max - Vec2(kCornerInset)};
        for (const Vec2& point : {inside.Center(), inside.Min, inside.Max, Vec2(inside.Min.x, inside.Max.y),
                                  Vec2(inside.Max.x, inside.Min.y)}) {
            const Ref<SceneObject> hit = ui::HitTest(point);
            if (!hit || !hit->IsWithin(control)) return false;
        }
        return true;
    }

    // In pixels: an interface box, or a picture in the room.
    engine::Rect ScreenRect(const SceneObject& object) {
        if (const Ref<ui::Box> box = object.Get<ui::Box>()) return box->ScreenRect();
        const engine::Rect bounds = object.Get<engine::SpriteRenderer>()->Bounds();
        return {Play().PixelOf(bounds.Min), Play().PixelOf(bounds.Max)};
    }

    static bool IsOnScreen(const engine::Rect& rect) {
        const engine::Rect screen{{}, engine::Screen::Size()};
        return screen.Contains(rect.Min) && screen.Contains(rect.Max);
    }

    // The frame rate's label, drawn over everything, hides none of the controls. It keeps its size in pixels, so a
    // screen narrower than the game is made for, whose controls take the whole bottom, has no room for it.
    static void ExpectTheLabelClearOf(const std::vector<Ref<SceneObject>>& controls) {
        const std::vector<engine::Rect> labels = engine::State<ui::CanvasSystem>().LabelRects();
        ASSERT_EQ(labels.size(), 1u) << "the frame rate's label";
        if (engine::Screen::Size().x < kNarrowestScreen) return;
        for (const Ref<SceneObject>& control : controls) {
            EXPECT_FALSE(labels[0].Overlaps(control->Get<ui::Box>()->ScreenRect())) << control->Name;
        }
    }

    // Two taps with the Move tool, as a player opens an item's panel.
    void DoubleTap(Vec2 point) {
        Play().PickTool(ToolModeType::Move);
        Play().Tap(point);
        Play().Wait(0.1f);
        Play().Tap(point);
        Play().Wait(0.5f);
    }

    void Drive(std::string_view vehicle) {
        const Ref<SceneObject> spawned = Play().Spawn(vehicle, {0.0f, kOnFloor + 1.1f});
        Play().Wait(1.0f);
        Play().PickTool(ToolModeType::Activate);
        Play().Tap(spawned->Position());
        Play().Wait(0.5f);
    }

private:
    int _players = 0;
};

TEST_F(ScreenLayoutTest, EveryControlIsWholeOnScreenAndClearOfTheBannerAtEveryShape) {
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Quit();
        StartWithBanner(width, height);
        const engine::Rect banner = engine::FindObject("Banner Ad")->Get<ui::Box>()->ScreenRect();
        ExpectTheLabelClearOf(Controls());
        for (const Ref<SceneObject>& control : Controls()) {
            const engine::Rect rect = control->Get<ui::Box>()->ScreenRect();
            EXPECT_TRUE(IsOnScreen(rect)) << control->Name;
            EXPECT_TRUE(IsWhole(*control)) << control->Name;
            EXPECT_FALSE(banner.Overlaps(rect)) << control->Name;
        }
    }
}

TEST_F(ScreenLayoutTest, TheRecorderWithAFullRecordingOrItsMiniPanelIsWholeAndCoversNoOtherControl) {
    const auto recordUntilFull = [this] {
        const RecorderTimeline& timeline = *engine::Find<RecorderTimeline>();
        Play().TapUi("Play Button");
        const float longest = timeline._timelineSlider->MaxTime();
        ASSERT_TRUE(Play().WaitUntil([&] { return timeline.EndTime() >= longest; }, longest + 1.0f));
    };
    const auto expectClear = [] {
        const RecorderTimeline& timeline = *engine::Find<RecorderTimeline>();
        const SceneObject& panel = timeline._mainPanel->IsActive() ? *timeline._mainPanel : *timeline._miniPanel;
        const engine::Rect rect = panel.Get<ui::Box>()->ScreenRect();
        EXPECT_TRUE(IsOnScreen(rect)) << panel.Name;
        EXPECT_FALSE(engine::FindObject("Banner Ad")->Get<ui::Box>()->ScreenRect().Overlaps(rect)) << panel.Name;
        for (const Ref<SceneObject>& control : Controls()) {
            EXPECT_TRUE(IsWhole(*control)) << control->Name;
            if (!control->IsWithin(timeline.Object())) {
                EXPECT_FALSE(control->Get<ui::Box>()->ScreenRect().Overlaps(rect)) << control->Name;
            }
        }
    };
    // With the tool list open, and with the interface hidden.
    const auto expectClearAtEachTurn = [&] {
        expectClear();
        Play().TapUi("Tool Button");
        expectClear();
        Play().TapUi("Tool Button");
        Play().TapUi("Hide Interface Button");
        expectClear();
        Play().TapUi("Show Interface Button");
    };
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("started at {}x{}", width, height));
        Quit();
        StartWithBanner(width, height);
        recordUntilFull();
        expectClearAtEachTurn();
    }
    // A recording made on a wider screen than any of them, too.
    for (const auto& [startWidth, startHeight] : {std::pair{1600, 900}, {3840, 1080}}) {
        Quit();
        StartWithBanner(startWidth, startHeight);
        recordUntilFull();
        for (const auto& [width, height] : kShapes) {
            SCOPED_TRACE(fmt::format("recorded at {}x{}, resized to {}x{}", startWidth, startHeight, width, height));
            Resize(width, height);
            expectClearAtEachTurn();
            Resize(startWidth, startHeight);
        }
    }
}

// Wherever the player has moved the view, within the camera's limits, the next change of the window's shape puts the
// set whole in the view clear of the panels along the top, with its close button in reach; one that lies whole there
// already stands where it is.
TEST_F(ScreenLayoutTest, TheTutorialsTelevisionLiesWholeInTheViewThePlayerHasAfterEveryResize) {
    options.Tutorial = true;
    const auto drag = [this](Vec2 from, Vec2 to, float seconds) {
        Play().Down(0, from);
        Play().Move(0, to, seconds);
        Play().Up(0);
    };
    const struct {
        std::string_view name;
        std::function<void()> move;
        bool standsStill = false;
    } views[] = {
        {"dragged by half a unit",
         [&] {
             drag({-1.0f, 1.0f}, {-1.5f, 1.0f}, 0.3f);
         }},
        {"dragged far left and down",
         [&] {
             drag({-3.0f, 0.0f}, {3.0f, 3.0f}, 0.5f);
         }},
        {"dragged right, past it",
         [&] {
             drag({3.0f, 0.0f}, {-6.0f, 0.0f}, 0.5f);
         }},
        {"dragged up, away from the floor",
         [&] {
             drag({0.0f, 2.0f}, {0.0f, -4.0f}, 0.5f);
         }},
        {"pinched in to the closest zoom",
         [this] {
             Play().Down(0, {2.0f, -1.0f});
             Play().Down(1, {4.0f, -1.0f});
             Play().Move(0, {0.0f, -1.0f}, 0.3f);
             Play().Move(1, {6.0f, -1.0f}, 0.3f);
             Play().Up(0);
             Play().Up(1);
         }},
        {"zoomed out over it",
         [this] {
             Play().PlaceCamera({2.0f, 3.0f}, 10.0f);
         },
         true},
    };
    constexpr std::pair<int, int> kResizes[] = {{700, 900}, {900, 900}, {1000, 900}, {3840, 1080}, {1600, 900}};
    for (const auto& [name, move, standsStill] : views) {
        SCOPED_TRACE(name);
        Quit();
        StartWithBanner(1600, 900);
        move();
        // Until the view has glided to a stop.
        Play().Wait(2.0f);
        const SceneObject& tv = *engine::FindObject("tv(Clone)");
        const Vec2 standing = tv.Position();
        const float scale = tv.LocalScale().x;
        for (const auto& [width, height] : kResizes) {
            SCOPED_TRACE(fmt::format("resized to {}x{}", width, height));
            Resize(width, height);
            const engine::Rect set = ScreenRect(*tv.FindDescendant("Set"));
            EXPECT_TRUE(IsOnScreen(set));
            const RecorderTimeline& recorder = *engine::Find<RecorderTimeline>();
            EXPECT_FALSE(recorder._mainPanel->Get<ui::Box>()->ScreenRect().Overlaps(set));
            // The antennas stand up from the middle of the cabinet's top, in the top 42 of the picture's 360 pixels.
            const engine::Rect cabinet{set.Min, {set.Max.x, set.Max.y - set.Size().y * 42.0f / 360.0f}};
            EXPECT_FALSE(engine::FindObject("Inventory")->Get<ui::Box>()->ScreenRect().Overlaps(cabinet));
            const SceneObject& close = *tv.FindDescendant("Close Tutorial Button");
            EXPECT_TRUE(IsOnScreen(ScreenRect(close)));
            EXPECT_TRUE(IsWhole(close));
            if (standsStill) {
                EXPECT_EQ(tv.Position(), standing);
                EXPECT_EQ(tv.LocalScale().x, scale);
            }
        }
    }
}

// A window that opens after the start, and how a player gets it open.
struct LaterWindow {
    std::string_view name;
    // Its root, below which its controls are.
    std::string_view window;
    // The part of it that must lie whole on the screen, when that is not the root.
    std::string_view shown{};
    bool servesInterstitials = false;
    bool tutorial = false;
    // It has nothing to touch.
    bool isNotice = false;
    // It lies over the banner, which it hides.
    bool coversTheBanner = false;
    std::function<void(ScreenLayoutTest&)> open = [](ScreenLayoutTest&) {};
};

void PrintTo(const LaterWindow& window, std::ostream* out) { *out << window.name; }

const LaterWindow kLaterWindows[] = {
    {.name = "Tutorial", .window = "tv(Clone)", .shown = "Set", .tutorial = true},
    {.name = "Events",
     .window = "Event Panel",
     .open =
         [](ScreenLayoutTest& test) {
             test.Play().TapUi("Event Small Button(Clone)");
             test.Play().Wait(0.5f);
         }},
    // A gun's list, the longest there is.
    {.name = "Parameters",
     .window = "Parameter Panel",
     .open =
         [](ScreenLayoutTest& test) {
             const Ref<SceneObject> gun = test.Play().Spawn("Pistol", {0.5f, kOnFloor});
             test.Play().Wait(1.0f);
             test.DoubleTap(gun->Position());
         }},
    {.name = "Tools", .window = "Tool List", .open = [](ScreenLayoutTest& test) { test.Play().TapUi("Tool Button"); }},
    {.name = "War",
     .window = "War Window",
     .open =
         [](ScreenLayoutTest& test) {
             test.Play().Spawn("Worker", {-1.0f, kOnFloor});
             test.Play().Spawn("Ghoul", {1.0f, kOnFloor});
             test.Play().Wait(1.0f);
         }},
    // The quick buttons show while an item is held.
    {.name = "Holding",
     .window = "Quick Buttons",
     .open =
         [](ScreenLayoutTest& test) {
             const Ref<SceneObject> box = test.Play().Spawn("Wood Box", {0.5f, kOnFloor});
             test.Play().Wait(1.0f);
             test.Play().Down(1, box->Position());
             test.Play().Wait(0.5f);
         }},
    {.name = "Tank", .window = "Vehicle Panel", .open = [](ScreenLayoutTest& test) { test.Drive("Tank"); }},
    {.name = "Helicopter", .window = "Vehicle Panel", .open = [](ScreenLayoutTest& test) { test.Drive("Helicopter"); }},
    {.name = "Offline",
     .window = "Offline Overlay",
     .shown = "Card",
     .open =
         [](ScreenLayoutTest& test) {
             test.Play().SetOnline(false);
             test.Play().Wait(3.5f);
         }},
    {.name = "PreAd",
     .window = "CoffeeBreakfastView(Clone)",
     .shown = "Card",
     .servesInterstitials = true,
     .isNotice = true,
     .open =
         [](ScreenLayoutTest& test) {
             ASSERT_TRUE(test.Play().WaitUntil([] { return Time::Scale() == 0.0f; }, 7.0f));
             test.Play().Wait(0.5f);
         }},
    {.name = "Ad",
     .window = "Fullscreen Ad",
     .servesInterstitials = true,
     .coversTheBanner = true,
     .open =
         [](ScreenLayoutTest& test) {
             ASSERT_TRUE(test.Play().WaitUntil([] { return ScreenLayoutTest::IsShown("Fullscreen Ad"); }, 10.0f));
         }},
    {.name = "Review",
     .window = "Review Panel",
     .shown = "Card",
     .open = [](ScreenLayoutTest& test) { test.Skip(301); }},
};

class LaterWindowTest : public ScreenLayoutTest, public testing::WithParamInterface<LaterWindow> {
protected:
    void Check() {
        const LaterWindow& later = GetParam();
        const Ref<SceneObject> window = engine::FindObject(later.window);
        ASSERT_TRUE(window) << "not open";
        const Ref<SceneObject> shown = later.shown.empty() ? window : window->FindDescendant(later.shown);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(IsOnScreen(ScreenRect(*shown))) << shown->Name;
        EXPECT_FALSE(IsFadedOut(*shown)) << shown->Name;
        const std::vector<Ref<SceneObject>> controls = Controls(window);
        EXPECT_EQ(controls.empty(), later.isNotice) << "the controls that show";
        ExpectTheLabelClearOf(Controls());
        // It takes the fingers that land on it, as a banner does on a phone.
        const Ref<SceneObject> banner = later.coversTheBanner ? nullptr : engine::FindObject("Banner Ad");
        for (const Ref<SceneObject>& control : controls) {
            const engine::Rect rect = control->Get<ui::Box>()->ScreenRect();
            EXPECT_TRUE(IsOnScreen(rect)) << control->Name;
            EXPECT_TRUE(IsWhole(*control)) << control->Name;
            EXPECT_FALSE(banner && banner->Get<ui::Box>()->ScreenRect().Overlaps(rect)) << control->Name;
        }
    }
};

TEST_P(LaterWindowTest, LiesWholeOnScreenWithEveryControlReachableAtEveryShapeAndAfterAResize) {
    const LaterWindow& later = GetParam();
    options.Tutorial = later.tutorial;
    enum class Resized { Never, BeforeItOpens, WhileItIsOpen };
    const std::pair<Resized, std::string_view> resizes[] = {{Resized::Never, ""},
                                                            {Resized::BeforeItOpens, ", resized before it opens"},
                                                            {Resized::WhileItIsOpen, ", resized while it is open"}};
    for (const auto& [width, height] : kShapes) {
        for (const auto& [resized, told] : resizes) {
            SCOPED_TRACE(fmt::format("{}x{}{}", width, height, told));
            Quit();
            const bool startsLarge = resized != Resized::Never;
            StartWithBanner(startsLarge ? 1600 : width, startsLarge ? 900 : height, later.servesInterstitials);
            if (resized == Resized::BeforeItOpens) Resize(width, height);
            later.open(*this);
            if (resized == Resized::WhileItIsOpen) Resize(width, height);
            Check();
            if (HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LaterWindowTest, testing::ValuesIn(kLaterWindows),
                         [](const testing::TestParamInfo<LaterWindow>& info) { return std::string(info.param.name); });

}  // namespace
