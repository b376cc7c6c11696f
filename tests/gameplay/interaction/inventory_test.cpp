/*
 * Touches the inventory, the tool list and the clear button as a player would, then reads colours,
 * rectangles and counts from the live interface objects. Steps go through Play(), and results are
 * looked up afterwards or read through references taken before the touch. Where a touch changes an
 * object in place, the old value is copied first so that there is something to compare with.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "game/effects/sound/sound_emitter.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/inventory/inventory_window.h"
#include "game/interaction/inventory/item_button.h"
#include "game/interaction/library/library_item_controller.h"
#include "game/interaction/tools/tool_ui_window.h"
#include "gameplay/interaction/interaction_test.h"

namespace {

using InventoryTest = InteractionTest;

TEST_F(InventoryTest, EveryTabShowsItsItemsInRowsOfThree) {
    const InventoryWindow& window = *engine::Find<InventoryWindow>();
    EXPECT_TRUE(window.GetTabByType(ItemType::Character)->Object().IsActive());

    for (const Ref<TabButton>& button : window.Buttons()) {
        SCOPED_TRACE(button->Name());
        Play().TapUi(button->Object());
        Play().Wait(1.2f);
        // Comparing with a list of one also fails when the tab shown before is still active beside
        // the new one.
        ASSERT_EQ(engine::FindAll<TabView>(), std::vector{window.GetTabByType(button->Type)});

        const std::vector<Ref<ItemButton>> items = engine::FindAll<ItemButton>();
        EXPECT_EQ(items.size(), LibraryItemController::Instance()->GetItemsByType(button->Type).size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const engine::Rect own = items[i]->Get<ui::Box>()->ScreenRect();
            // The first row and the first column serve as rulers: item 7 must share its Min.x with
            // item 7 % 3 = 1 and its Min.y with item 7 / 3 * 3 = 6, which begins its row.
            EXPECT_EQ(own.Min.x, items[i % 3]->Get<ui::Box>()->ScreenRect().Min.x);
            EXPECT_EQ(own.Min.y, items[i / 3 * 3]->Get<ui::Box>()->ScreenRect().Min.y);
            EXPECT_EQ(own.Union(items[i]->Icon->Box().ScreenRect()), own) << "the icon fits";
            EXPECT_EQ(items[i]->canvasGroup->Alpha, 1.0f);
        }
        // Nine items fill three rows and leave the slider invisible; a tenth brings it out.
        EXPECT_EQ(engine::Find<SliderHandler>()->Get<ui::CanvasGroup>()->Alpha, items.size() > 9 ? 1.0f : 0.0f);
    }
}

TEST_F(InventoryTest, ASyringeButtonShowsItsLiquidInTheLiquidsColour) {
    for (const Ref<BaseLibraryItem>& item : LibraryItemController::Instance()->GetItemsByType(ItemType::Syringes)) {
        SCOPED_TRACE(item->Name);
        Ref<engine::SpriteRenderer> source;
        for (const auto& renderer : item->Template->GetAllInChildren<engine::SpriteRenderer>()) {
            if (renderer->Name() == "Liquid") source = renderer;
        }
        ASSERT_TRUE(source);
        const ItemButton& button = *Play().ShowItemButton(item->Name).Get<ItemButton>();
        const ui::Image& liquid = *button.Icon->Object().FindChild("Liquid")->Get<ui::Image>();
        EXPECT_FALSE(liquid.Sprite);
        EXPECT_EQ(liquid.Color, source->Color);
        // The rainbow syringe is let off this check alone; its colour must still equal the
        // template's.
        if (item->Name != "Rainbow Syringe Variant") {
            EXPECT_NE(liquid.Color, engine::kWhite) << "its hue is in the tint";
        }
    }
}

TEST_F(InventoryTest, DraggingAButtonUpScrollsAndSpawnsNothing) {
    const SceneObject& last = Play().ShowItemButton("Bed");
    Play().TapUi("Blocks Tab Button");
    Play().Frames();
    EXPECT_FALSE(Play().CanReach(last)) << "a tab opens at its top";

    Play().DownUi(0, Play().ShowItemButton("Steel"));
    Play().MoveToPixel(0, {200, 750}, 0.3f);
    Play().Up(0);
    Play().Wait(1.0f);
    // The same button was out of reach before the drag, so only scrolling can have brought it
    // here.
    EXPECT_TRUE(Play().CanReach(last));
    EXPECT_EQ(ItemCount(), 0);
}

TEST_F(InventoryTest, FoldingItAwayGivesItsPlaceToTheRoom) {
    Play().TapUi("Fold Button");
    Play().Wait(0.3f);
    EXPECT_FALSE(ui::HitTest({200, 600}));
    Play().Spawn("Stone", {0, 0});
    // The spawn starts with the inventory folded, and afterwards the interface covers the same
    // pixel again, so spawning unfolds it.
    EXPECT_TRUE(ui::HitTest({200, 600}));
}

TEST_F(InventoryTest, TheArmedLookMovesToTheButtonTappedLast) {
    const ItemButton& stone = *Play().ShowItemButton("Stone").Get<ItemButton>();
    const ItemButton& brick = *Play().ShowItemButton("Brick").Get<ItemButton>();
    // Has to be read before the first Arm, which recolours this same graphic.
    const Color atRest = stone._lightGraphic->Color;
    Play().Arm("Stone");
    EXPECT_EQ(stone._lightGraphic->Color, stone._armedColor);
    Play().Arm("Brick");
    EXPECT_EQ(stone._lightGraphic->Color, atRest);
    EXPECT_EQ(brick._lightGraphic->Color, brick._armedColor);
    EXPECT_EQ(atRest.a, 0.0f);
}

TEST_F(InventoryTest, TheToolListStaysOpenUntilItsButtonIsPressedAgain) {
    const ToolUiSelected& selected = *engine::Find<ToolUiSelected>();
    // Holds on to the sprite itself, because picking a tool puts another one into the same icon.
    const Ref<engine::Sprite> moveIcon = selected._icon->Sprite;
    EXPECT_FALSE(engine::Find<ToolUiContainer>());
    Play().TapUi("Tool Button");
    Play().TapUi("Delete Tool");
    EXPECT_EQ(engine::Find<ToolUiWindow>()->CurrentMode(), ToolModeType::Delete);
    EXPECT_NE(selected._icon->Sprite, moveIcon);
    EXPECT_TRUE(engine::Find<ToolUiContainer>());
    // Only the selected-tool button shows which tool is current.
    for (const Ref<ToolUiButton>& tool : engine::FindAll<ToolUiButton>()) {
        EXPECT_FALSE(tool->Get<ui::Button>()->IsArmed()) << tool->Name();
    }
    Play().TapUi("Tool Button");
    EXPECT_FALSE(engine::Find<ToolUiContainer>());
}

TEST_F(InventoryTest, ClearingLeavesAnEmptySilentRoomWithoutRegistryEvents) {
    Play().Spawn("Worker", {-2, 0});
    Play().Spawn("Buggy", {4, -2});
    // Lift never raises finger 0, so the box is still held when the room is cleared and the grab
    // has to end with it.
    Lift(*Settled("Wood Box"), {0, 2});
    Play().Spawn("Stone", {2, 3});
    // Searches afresh at each call. The prefix "SND_" does not match "SND2D_clear", so the sound
    // of clearing itself is not counted among those that must be gone.
    const auto soundsNamed = [](std::string_view prefix) {
        return std::ranges::count_if(engine::FindAll<Game::Audio::SoundEmitter>(),
                                     [prefix](const auto& emitter) { return emitter->Name().starts_with(prefix); });
    };
    ASSERT_GT(soundsNamed("SND_"), 0);
    Play().TapUi("Clear Button");
    Play().Frames(2);

    EXPECT_EQ(ItemCount(), 0);
    // Inactive ones are included, so entities that were merely hidden would fail here.
    EXPECT_FALSE(engine::Find<Game::Core::PhysicalEntity2D>(Inactive::Include));
    EXPECT_FALSE(Controls().HasGrab);
    // Deleting a single item with the tool does leave its name in this list; clearing must not.
    EXPECT_TRUE(ItemController::Instance()->NamesToRemove().empty());
    EXPECT_EQ(soundsNamed("SND_"), 0);
    EXPECT_EQ(soundsNamed("SND2D_clear"), 1);
}

}  // namespace
