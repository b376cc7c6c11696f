/*
 * Lays out and operates the shell's widgets on a test canvas and compares the resulting boxes,
 * sprites and textures. Layout work is put off to a later frame, so the tests change something,
 * run a few frames and then measure. The fixture supplies the canvas and the pointer input.
 */
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/shell/widgets/custom_grid_layout.h"
#include "game/shell/widgets/drag_parent_panel.h"
#include "game/shell/widgets/flexible_grid_layout.h"
#include "game/shell/widgets/fps_controller.h"
#include "game/shell/widgets/popup_ui_camera.h"
#include "game/shell/widgets/refresh_layout.h"
#include "game/shell/widgets/switch_image.h"
#include "support/interface_test.h"

namespace {

using WidgetsTest = InterfaceTest;

TEST_F(WidgetsTest, RefreshRequestsGiveOneRebuildAFrameLater) {
    // Counts the calls and arranges nothing, so a run of the layout cannot itself cause another
    // change.
    struct CountingStack : ui::StackLayout {
        int Runs = 0;
        void Arrange() override { ++Runs; }
    };
    SceneObject& row = AddTile(canvas);
    auto& stack = row.Add<CountingStack>();
    auto& refresh = row.Add<Pellimor::RefreshLayout>();
    RunFrames(3);
    // Adding the components causes layout runs of its own; they are left out of the count.
    stack.Runs = 0;

    for (int i = 0; i < 3; ++i) refresh.Refresh();
    EXPECT_EQ(stack.Runs, 0);
    RunFrames(3);
    EXPECT_EQ(stack.Runs, 1);

    // From here on a change of the box is enough: moving the row by one unit brings the second run
    // without a call to Refresh.
    refresh.UpdateState(true);
    BoxOf(row).AnchoredPosition.x += 1;
    RunFrames(3);
    EXPECT_EQ(stack.Runs, 2);

    row.SetActive(false);
    refresh.Active();
    // On an inactive row the request is dropped, so the count is still 2.
    EXPECT_EQ(stack.Runs, 2);
}

TEST_F(WidgetsTest, CustomGridsPlaceTheirLastChild) {
    using enum CustomGridLayout::GridType;
    using enum CustomGridLayout::Alignment;
    // With a margin and gap of 10, cells of 100 lie 110 apart and three fit into 400. The seventh
    // child therefore opens the third row at y = -(10 + 2 * 110) = -230. Flexible cells fill the
    // space: (400 - 20 - 20) / 3 = 120 wide and (500 - 20 - 10) / 2 = 235 high. In the mixed grid
    // the two rows are centred as (500 - 150) / 2 = 175, and the second starts 110 lower, at -285.
    const struct {
        CustomGridLayout::GridType type;
        CustomGridLayout::Alignment alignment;
        float width;
        int count;
        Vec2 position;
        Vec2 size;
    } cases[] = {
        {FixedCellSize, UpperLeft, 400, 7, {10, -230}, {100, 100}},
        {FixedCellSize, LowerRight, 400, 3, {290, -390}, {100, 100}},
        {FlexibleCellSize, UpperLeft, 400, 5, {140, -255}, {120, 235}},
        // One column of heights 100, 50 and 50, which measures 150 with two rows and 210 with three.
        {MixedSizes, MiddleCenter, 200, 2, {50, -285}, {100, 50}},
        {MixedSizes, MiddleCenter, 200, 3, {50, -315}, {100, 50}},
    };
    for (const auto& [type, alignment, width, count, position, size] : cases) {
        SceneObject& container = AddTile(canvas, {}, {width, 500});
        auto& grid = container.Add<CustomGridLayout>();
        grid.gridType = type;
        grid.alignment = alignment;
        // The first child has no custom size and keeps the 100 by 100 of a plain tile.
        AddTile(container);
        for (int i = 1; i < count; ++i) AddTile(container).Add<CustomGridElement>().SetCustomSize({100, 50});
        RunFrames();
        EXPECT_EQ(BoxOf(container.Child(count - 1)).AnchoredPosition, position) << count;
        EXPECT_EQ(BoxOf(container.Child(count - 1)).Size(), size) << count;
    }
}

TEST_F(WidgetsTest, AFlexibleGridKeepsCustomSizesOnlyWhenAskedTo) {
    for (const bool useCustomSizes : {false, true}) {
        auto& grid = AddTile(canvas).Add<FlexibleGridLayout>();
        grid.useCustomSizes = useCustomSizes;
        SceneObject& item = AddTile(grid.Object());
        item.Add<FlexibleElement>().customWidth = 30;
        RunFrames();
        EXPECT_EQ(BoxOf(item).Width(), useCustomSizes ? 30 : 100);
    }
}

TEST_F(WidgetsTest, ADraggedPanelComesToTheFrontAndStopsAtItsParentsEdge) {
    ui::Box& panel = BoxOf(AddTile(canvas)).Place(ui::kCenter, {}, {200, 100});
    panel.Object().Add<DragParentPanel>();
    // A second tile added later lies in front of the panel, so the panel has to move from index 0
    // to 1 when it is dragged.
    AddTile(canvas);
    Down({850, 450});
    // The pointer goes 850 to the left and 50 along y. The panel follows the 50 in full, but along
    // x it stops with its edge at 0.
    Move({0, 500});
    EXPECT_EQ(panel.ScreenRect().Min, Vec2(0, 450));
    EXPECT_EQ(panel.Object().SiblingIndex(), 1);
}

TEST_F(WidgetsTest, SwitchImageGoesOnFromTheSpriteShown) {
    auto& switcher = AddTile(canvas).Add<SwitchImage>();
    for (const char* name : {"tools/move", "tools/delete", "tools/freeze"}) {
        switcher._sprites.push_back(engine::LoadIcon(name));
    }
    Ref<engine::Sprite>& shown = switcher._targetImage->Sprite;
    shown = switcher._sprites[2];
    // Finds the shown sprite in the list, so the following switch goes from the last one round to
    // the first.
    switcher.OnValidate();
    switcher.Switch();
    EXPECT_EQ(shown, switcher._sprites[0]);
    // An index beyond the three sprites must not be used as it is; the switch still gives the one
    // after the sprite shown.
    switcher._currentIndex = 9;
    switcher.Switch();
    EXPECT_EQ(shown, switcher._sprites[1]);
}

TEST_F(WidgetsTest, APopupCameraBorrowsItsSourceUntilItIsDestroyed) {
    auto& camera = engine::CreateObject("Source").Add<engine::Camera>();
    auto& image = canvas.AddChild("View").Add<ui::RawImage>();
    auto& popup = engine::CreateObject("Popup").Add<PopupUiCamera>();
    popup.sourceCamera = camera;
    popup.targetImage = image;
    RunFrames();
    ASSERT_TRUE(image.Texture);
    EXPECT_EQ(image.Texture, camera.TargetTexture);
    EXPECT_EQ(image.Texture->Size(), engine::Screen::Size());
    engine::DestroyNow(popup.Object());
    // The camera and the image outlive the popup, so both have to let go of the texture that it
    // gave them.
    EXPECT_FALSE(camera.TargetTexture || image.Texture);
}

TEST_F(WidgetsTest, TheFrameRateCountsDrawingsAndOnlyTheFirstSevenSamplesAnnounceALowOne) {
    auto& monitor = engine::CreateObject("Monitor").Add<FPSController>();
    int warnings = 0;
    monitor.LowFPS.Add([&] { ++warnings; });
    for (int i = 0; i < 200; ++i) {
        app.RunFrame();
        // Every second frame draws. At 60 frames a second that makes 30 drawings, and it is the
        // drawings that the monitor reports.
        app.RunFrame({.Draw = [] {}});
    }
    EXPECT_NEAR(monitor.FPS(), 30.0f, 0.01f);
    // Seven samples may warn, and the first of them finds no drawing to judge, which leaves six.
    EXPECT_EQ(warnings, 6) << "the first sample is taken before anything is drawn";
}

}  // namespace
