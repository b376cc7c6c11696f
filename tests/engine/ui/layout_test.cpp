/*
 * Builds small interface trees, lets frames run so that layouts and fitters settle, and compares
 * the resulting rectangles. Screen rectangles are in pixels with y growing upward from the bottom
 * left. Places and sizes are given in canvas units, and the canvas decides how many pixels a unit
 * takes.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "support/interface_test.h"

namespace {

using namespace engine;
using namespace engine::ui;

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, BoxesFollowTheScreenOrTheCamera) {
    const Box& corner = BoxOf(AddTile(canvas)).Place(kTopRight, {-10, -10}, {100, 50});
    const Box& inner = BoxOf(AddTile(corner.Object())).Stretch({10, 20, 0, 5});
    Screen::SetSize(2000, 1800);
    // At twice the height of 900 a unit takes two pixels. The corner spans {1780, 1680} to {1980,
    // 1780}, and the insets take 20 off its left, 40 off its right and 10 off its bottom.
    EXPECT_EQ(inner.ScreenRect(), (Rect{{1800, 1690}, {1940, 1780}}));

    CreateObject("Camera").Add<Camera>().OrthographicSize = 900.0f;
    canvas.Get<Canvas>()->Mode = CanvasMode::World;
    canvas.SetPosition({300, 0});
    EXPECT_LT(Distance(corner.ScreenRect().Max, {1340, 940}), 0.01f);
}

TEST_F(LayoutTest, AScreenNarrowerThanTheSmallestWidthShrinksTheUnitsAndGrowsTaller) {
    auto& settings = *canvas.Get<Canvas>();
    settings.SmallestWidth = 1000.0f;
    const Box& corner = BoxOf(AddTile(canvas)).Place(kTopRight, {-10, -10}, {100, 50});
    const struct {
        glm::ivec2 screen;
        Vec2 units;
        Rect corner;
    } cases[] = {
        {{1600, 900}, {1600, 900}, {{1490, 840}, {1590, 890}}},
        {{1000, 900}, {1000, 900}, {{890, 840}, {990, 890}}},
        {{500, 900}, {1000, 1800}, {{445, 870}, {495, 895}}},
    };
    for (const auto& each : cases) {
        Screen::SetSize(each.screen.x, each.screen.y);
        EXPECT_EQ(settings.ScreenSizeInUnits(), each.units) << each.screen.x;
        EXPECT_EQ(corner.ScreenRect(), each.corner) << each.screen.x;
    }
}

TEST_F(LayoutTest, NestedStacksFitTheirItemsInOneFrameAndCloseGaps) {
    SceneObject& column = AddTile(canvas);
    column.Add<StackLayout>(kVertical, 10.0f).Padding = Insets::All(5);
    column.Add<SizeFitter>();
    SceneObject& row = AddTile(column);
    row.Add<StackLayout>(kHorizontal, 16.0f).UsesItemScale = true;
    row.Add<SizeFitter>();
    SceneObject& first = AddTile(row);
    SceneObject& second = AddTile(row);
    AddTile(column, {}, {40, 40});
    RunFrames();
    // The row is 100 + 16 + 100 = 216 wide, and padding makes it 226; the height is 5 + 100 + 10 +
    // 40 + 5 = 160.
    EXPECT_EQ(BoxOf(column).Size(), Vec2(226, 160));
    EXPECT_EQ(BoxOf(second).ScreenRect().Min, Vec2(121, 55));

    first.SetLocalScale(0.5f);
    RunFrames();
    // At half scale the first tile takes 50, so the second begins at 5 + 50 + 16 = 71.
    EXPECT_EQ(BoxOf(second).ScreenRect().Min.x, 71);
    first.SetActive(false);
    RunFrames();
    EXPECT_EQ(BoxOf(column).Size(), Vec2(110, 160));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndIsLeftAloneWhileNothingChanges) {
    struct CountingGrid : GridLayout {
        int Runs = 0;
        void Arrange() override {
            ++Runs;
            GridLayout::Arrange();
        }
    };
    SceneObject& object = AddTile(canvas, {}, {320, 400});
    auto& grid = object.Add<CountingGrid>();
    grid.Spacing = {10, 10};
    for (int i = 0; i < 4; ++i) AddTile(object);
    auto& label = canvas.AddChild("Clock").Add<Label>();
    RunFrames();
    // Three cells and two gaps fill the 320 exactly, so the fourth wraps; its bottom is at 400 -
    // 100 - 10 - 100 = 190.
    EXPECT_EQ(BoxOf(object.Child(3)).ScreenRect().Min, Vec2(0, 190));

    grid.Runs = 0;
    // Neither an item's scale nor a label elsewhere on the canvas may set off a new arrangement of
    // this grid.
    object.Child(0).SetLocalScale(1.1f);
    label.SetText("0:59");
    RunFrames(5);
    EXPECT_EQ(grid.Runs, 0);
}

TEST_F(LayoutTest, AWrappingLabelGrowsDownward) {
    auto& label = canvas.AddChild("Label").Add<Label>();
    label.Wraps = true;
    label.Object().Add<SizeFitter>(false, true);
    label.SetText("one");
    RunFrames();
    const float line = label.Box().Height();
    label.SetText("longer longer\n\nend");
    RunFrames();
    // The long line wraps into two, and the empty line and "end" make four.
    EXPECT_EQ(label.Box().Height(), 4 * line);
}

TEST_F(LayoutTest, CyrillicLettersHaveShapesOfTheirOwn) {
    TextPicture first;
    TextPicture second;
    first.Update("Ж", {});
    second.Update("я", {});
    ASSERT_TRUE(first.Letters() && second.Letters());
    EXPECT_NE(first.Letters()->Pixels().Pixels, second.Letters()->Pixels().Pixels);
    first.Update("", {});
    EXPECT_FALSE(first.Letters());
}

}  // namespace
