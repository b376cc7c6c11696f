/*
 * Checks the text commands that drive the game, and the input helpers beneath them. A test feeds a
 * script to playtest::RunScript, reads the answers as text or JSON, and compares them with the
 * live scene. The game keeps its state between scripts within a test, so commands can build on
 * earlier ones. Where a test needs another window size or seed, it calls Quit(), changes the
 * options and lets the next Play() start anew.
 */
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "content/room/room.h"
#include "content/ui/kit.h"
#include "content/ui/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/camera/camera_controls.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"
#include "game/interaction/tools/tool_ui_window.h"
#include "gameplay/interaction/interaction_test.h"
#include "playtest/protocol.h"

namespace {

using testing::DoubleNear;
using testing::HasSubstr;
using Json = nlohmann::json;

class DriverTest : public InteractionTest {
protected:
    // Pass false for areAllOk when a command is meant to fail. On a mismatch the answers are
    // printed and the test goes on.
    std::string Answers(const std::string& lines, bool areAllOk = true) {
        std::istringstream script(lines);
        std::ostringstream answers;
        EXPECT_EQ(playtest::RunScript(Play(), script, answers), areAllOk) << answers.str();
        return answers.str();
    }

    // The object's entry in the answer to the script's last command, a `state`.
    Json EntryAfter(const std::string& lines, const SceneObject& object) {
        const std::string answers = Answers(lines);
        // The search runs from the end, so it finds the start of the last answer, and the rest of
        // the text is parsed as one JSON value. That works only if `state` is the last command.
        const Json state = Json::parse(answers.substr(answers.rfind(R"({"ok")")));
        for (const Json& entry : state["objects"]) {
            if (entry["id"] == object.Id()) return entry;
        }
        ADD_FAILURE() << "no entry for " << object.Name;
        return {};
    }

    void Pan(Vec2 pixels) {
        const Vec2 start{1000, 450};
        Play().DownAtPixel(0, start);
        // The finger goes the opposite way, so the argument is the direction in which the camera
        // moves: {200, 0} drags from x 1000 to 800 and pans right.
        Play().MoveToPixel(0, start - pixels, 0.2f);
        Play().Up(0);
    }
};

TEST_F(DriverTest, CommandsReachTheGameAndExplainTheirFailures) {
    const Ref<SceneObject> box = Settled("Wood Box");
    const std::string answers = Answers(fmt::format(R"(library # a comment
        param {0} scale 2
        param {0} "freeze"
        arm Stone
        tap 4.5 -0.5

        tool delete
        tap 4.5 -0.5
        spawn Knif 0 0
        param {0} power 1
        move 0 1
        down-item 1 Brick
        move 1 -2.5 1.5 0.2
        up 1)",
                                                    box->Id()),
                                        false);

    EXPECT_EQ(std::ranges::count(answers, '\n'), 13);
    EXPECT_EQ(box->LocalScale().x, 2.0f);
    EXPECT_TRUE(box->Get<engine::RigidBody>()->IsFrozen());
    // The first tap places the armed stone, and the second, at the same point with the delete
    // tool, takes it away.
    EXPECT_THAT(ItemController::Instance()->NamesToRemove(), testing::ElementsAre("Stone(Clone)2"));
    EXPECT_THAT(ItemController::Instance()->Views().back()->Position(), IsNear({-2.5f, 1.5f}, 0.001f))
        << "a brick, snapped";
    for (const char* text : {R"({"name":"Wood Box","type":"Block"})", "line 9: no item named", "has no slider named",
                             "line 11: usage: move"}) {
        EXPECT_THAT(answers, HasSubstr(text));
    }
}

TEST_F(DriverTest, EachToolIsPickedByItsName) {
    using enum ToolModeType;
    for (const auto& [name, tool] :
         {std::pair{"delete", Delete}, {"freeze", Freeze}, {"activate", Activate}, {"move", Move}}) {
        Answers(fmt::format("tool {}", name));
        EXPECT_EQ(engine::Find<ToolUiWindow>()->CurrentMode(), tool);
    }
}

TEST_F(DriverTest, TheCameraStaysWhereItIsPlacedAndCanBePannedFromThere) {
    // Only 1 unit from the room's edges, nearer than the 2.5 at which panning stops. Placing the
    // camera must ignore that limit.
    const Vec2 corner = content::kRoom.Min + Vec2(1.0f);
    // Leaves the camera gliding, and the shake is added on top, so the command has to end both to
    // hold its place for a second.
    Pan({200, 0});
    engine::Find<CameraControls>()->Shake();
    Answers(fmt::format("camera {} {} 3\nwait 1", corner.x, corner.y));
    EXPECT_EQ(Camera().Position(), corner) << "in spite of the glide, the shake and the borders";
    EXPECT_EQ(Camera().OrthographicSize, 3.0f);

    for (int i = 0; i < 5; ++i) Pan({-200, -300});
    // From beyond the limit, panning further out does nothing, nor does it snap the camera back to
    // the limit.
    EXPECT_THAT(Camera().Position(), IsNear(corner, 0.05f));
    for (int i = 0; i < 3; ++i) Pan({300, 300});
    EXPECT_GT(Camera().Position().x, corner.x + 3.0f);
    for (int i = 0; i < 12; ++i) Pan({-300, -300});
    // Once the camera has been panned inside, the usual limit of 2.5 units holds again, and the
    // old corner is out of reach.
    EXPECT_THAT(Camera().Position(), IsNear(content::kRoom.Min + Vec2(2.5f), 0.1f));
}

TEST_F(DriverTest, SpawningReachesEveryCornerOnWideAndNarrowScreensWithAnotherFingerDown) {
    for (const auto& [width, height] : {std::pair{1600, 900}, {1024, 768}}) {
        Quit();
        options.Game.Width = width;
        options.Game.Height = height;
        // This finger stays down while all the stones are spawned, so spawning cannot count on
        // finger 0 being free.
        Play().Down(0, {2, 0});
        // Shrinks the room by half a unit on each side, to give the outermost points tried.
        const auto [low, high] = content::kRoom.Grown(-0.5f);
        for (const Vec2& point : {Vec2(-7.5f, 2.5f), low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
            EXPECT_THAT(Play().Spawn("Stone", point).Position(), IsNear(point, 0.001f));
        }
    }
}

TEST_F(DriverTest, ATapGetsPastAPanelInTheMiddleOfTheScreen) {
    const Ref<SceneObject> stone = Play().Spawn("Stone", {0.5f, 0.5f});
    Play().PickTool(ToolModeType::Delete);
    // The panel covers the middle of the screen, close to where the stone lies, so a tap made
    // there without care would land on the panel.
    content::kit::AddPanel(content::MainInterface(), "Cover", {ui::kCenter, {}, {300, 200}});
    Play().Frames();
    Play().Tap(stone->Position());
    EXPECT_FALSE(stone);
}

TEST_F(DriverTest, ASizeLaysTheInterfaceOutAnewAndRectsCountFromTheTopLeft) {
    Quit();
    options.Game.Width = 1024;
    options.Game.Height = 768;
    Play();
    const SceneObject& corner =
        content::kit::AddPanel(content::MainInterface(), "Corner", {ui::kTopLeft, {10, -20}, {90, 45}}).Object();
    Play().Frames();
    // The interface's units shrink with the screen's height.
    constexpr double kScale = 768.0 / 900.0;
    const auto near = [](double pixels, double scale) { return DoubleNear(pixels * scale, 0.006); };
    EXPECT_THAT(EntryAfter("state", corner)["rect"].get<std::vector<double>>(),
                testing::ElementsAre(near(10, kScale), near(20, kScale), near(100, kScale), near(65, kScale)));
    // Draws once at the old size, so that the picture below shows whether drawing follows the
    // change.
    Play().Picture();

    EXPECT_THAT(EntryAfter("size 1600x900\nstate", corner)["rect"].get<std::vector<double>>(),
                testing::ElementsAre(near(10, 1), near(20, 1), near(100, 1), near(65, 1)));
    const engine::Bitmap picture = Play().Picture();
    EXPECT_EQ(std::pair(picture.Width, picture.Height), std::pair(1600, 900));
    EXPECT_EQ(std::ranges::count(picture.Pixels, 255, &engine::Rgba::a), 1600 * 900) << "drawn beyond the old size";
    EXPECT_THAT(Answers("size 1024x10", false), HasSubstr("is not WIDTHxHEIGHT"));
}

TEST_F(DriverTest, TheFirstCommandFindsTheInterfaceLaidOutWithoutTheDismissedTutorial) {
    Quit();
    // Tall enough for the recorder's panel to leave the top row once the tutorial's television is gone.
    options.Game.Width = 900;
    options.Game.Height = 900;
    // The test runs no frames of its own first, so the tap has to find the button already in its
    // final place.
    Play().TapUi("Play Button");
    EXPECT_EQ(engine::Find<RecorderTimeline>()->State(), TimelineState::Play);
}

TEST_F(DriverTest, AnAlphaIsTheColoursTimesTheFadesAboveIt) {
    ui::Image& outer = content::kit::AddPanel(content::MainInterface(), "Outer", {ui::kCenter, {}, {300, 200}});
    ui::Image& inner = content::kit::AddPanel(outer.Object(), "Inner", {ui::kCenter, {}, {100, 100}});
    inner.Color = inner.Color.WithAlpha(0.8f);
    auto& outerGroup = outer.Object().Add<ui::CanvasGroup>();
    auto& innerGroup = inner.Object().Add<ui::CanvasGroup>();
    const Ref<SceneObject> stone = Play().Spawn("Stone", {0.5f, 0.5f});
    auto& sprite = *stone->GetInChildren<engine::SpriteRenderer>();
    sprite.Color = sprite.Color.WithAlpha(0.25f);
    Play().Frames();
    // 0.25 has an exact binary form, so plain equality works here. The 0.8 used below has none and
    // needs a tolerance.
    EXPECT_EQ(EntryAfter("state", sprite.Object())["alpha"], 0.25);

    // The expected values are 0.8 times both fades, as in 0.8 * 0.5 * 0.5 = 0.2. A fade of 0 on
    // the outer panel alone hides the inner one.
    for (const auto& [outerFade, innerFade, drawn] :
         {std::tuple{1.0f, 0.5f, 0.4}, {0.5f, 0.5f, 0.2}, {0.5f, 1.0f, 0.4}, {0.0f, 1.0f, 0.0}}) {
        outerGroup.Alpha = outerFade;
        innerGroup.Alpha = innerFade;
        const Json entry = EntryAfter("state", inner.Object());
        EXPECT_THAT(entry["alpha"].get<double>(), DoubleNear(drawn, 0.001)) << outerFade << " " << innerFade;
        EXPECT_TRUE(entry.contains("rect")) << "fingers still land on what is faded to nothing";
    }
    // Unlike a fade, a scale of zero leaves no area to touch, so the entry loses its rect even
    // though the scale is set on the parent.
    outer.Object().SetLocalScale(Vec2(0.0f));
    EXPECT_FALSE(EntryAfter("state", inner.Object()).contains("rect")) << "scaled to nothing";
}

TEST_F(DriverTest, AStateTellsWhetherASoundPlays) {
    const Ref<SceneObject> bomb = Play().Spawn("TNT", {0.5f, 0.5f});
    const SceneObject& wick = *bomb->FindChild("Fuse")->FindChild("Wick");
    EXPECT_EQ(EntryAfter("state", wick)["playing"], false);
    // The two frames give the activated fuse time to start its sound before the state is read.
    EXPECT_EQ(EntryAfter(fmt::format("param {} activate\nframes 2\nstate", bomb->Id()), wick)["playing"], true);
    // The sound belongs to the wick. The bomb's own entry lacks the key altogether, instead of
    // saying false, even while its wick plays.
    EXPECT_FALSE(EntryAfter("state", *bomb).contains("playing"));
}

TEST_F(DriverTest, TheSameSeedGivesTheSameAnswers) {
    const auto play = [this](int seed) {
        // Each run starts a new game with the seed already set, so nothing carries over from the
        // run before.
        Quit();
        options.Game.Seed = seed;
        return Answers("monkey 15\nstate");
    };
    const std::string first = play(7);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    EXPECT_TRUE(play(7) == first);
    EXPECT_FALSE(play(8) == first);
}

}  // namespace
