/*
 * Checks how library items are grouped, sorted for the buttons, found again from a spawned object
 * and drawn as icons. Items are defined as resources first, because the library and the buttons
 * work on what has been defined or added by then.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "game/interaction/inventory/item_button.h"
#include "game/interaction/inventory/ui_item_controller.h"
#include "game/interaction/inventory/ui_item_router.h"
#include "game/interaction/items/item_views.h"
#include "support/scene_test.h"

namespace {

class LibraryTest : public SceneTest {
protected:
    template <typename Item = BlockLibraryItem>
    static Ref<BaseLibraryItem> Define(std::string_view name) {
        Resources::Define<Item>(name);
        return Resources::Require<Item>(name);
    }
};

TEST_F(LibraryTest, ItemsAreGroupedInOrderOfLoading) {
    const auto axe = Define<WeaponLibraryItem>("Axe");
    Define("Brick");
    const auto club = Define<WeaponLibraryItem>("Club");
    auto& library = engine::CreateObject("Library").Add<LibraryItemController>();
    library.InitializeItemsDictionary();

    // Axe is loaded first, so weapons lead, and Club joins them although Brick was loaded in
    // between.
    EXPECT_TRUE(std::ranges::equal(library.ItemsByTypes().Keys(), std::array{ItemType::Weapon, ItemType::Block}));
    EXPECT_EQ(library.GetItemsByType(ItemType::Weapon), (LibraryItems{axe, club}));
    EXPECT_TRUE(library.GetItemsByType(ItemType::Firearm).empty());
    EXPECT_EQ(library.GetItemByName("cLUB"), club);
}

TEST_F(LibraryTest, ButtonsSortByNumberThenNameWithPLast) {
    // As text, 10 would come before 2, so the prefix is compared as a number. Names beginning with
    // p in either case come after all others, numbered or not.
    const LibraryItems expected{Define("2_Knife"), Define("10_Gun"), Define("Axe"), Define("p3_Saw"), Define("Pistol")};
    // Starts from the reverse order, so that an unsorted list cannot pass.
    LibraryItems items(expected.rbegin(), expected.rend());
    std::ranges::sort(items, {}, UiItemRouter::GetSortKey);
    EXPECT_EQ(items, expected);
}

TEST_F(LibraryTest, ASpawnedObjectIsTracedByItsCleanedName) {
    auto& buttons = engine::CreateObject("Buttons").Add<UiItemController>();
    for (const char* name : {"Soldier 2", "03_Wood Box", "Soldier", "Box", "x_Ray"})
        buttons.AddItem(Define(name), nullptr);

    // The clone mark and the number behind it are ignored, as is the item's leading 03_. The full
    // match Wood Box wins over Box, while Tin BOX falls back to Box regardless of case. Soldier 2
    // leads to Soldier even though an item named Soldier 2 was added first, and Ray finds nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"Wood Box(Clone)12", "03_Wood Box"},
        {"Soldier 2(Clone)7", "Soldier"},
        {"Tin BOX 5", "Box"},
        {"Ray(Clone)1", ""},
    };
    for (const auto& [object, item] : cases) {
        const auto found = buttons.GetBaseLibraryItem(engine::CreateObject(object).Add<ItemView>());
        EXPECT_EQ(found ? found->Name : "", item) << object;
    }
}

TEST_F(LibraryTest, AnIconsShortSideIsFixedExceptAtOneToTwo) {
    SceneObject& object = engine::CreateObject("Button");
    auto& button = object.Add<ItemButton>();
    button.Icon = object.Add<ui::Image>();
    // The short side becomes 85 and the other keeps the proportion: 30 by 10 is scaled by 8.5 to
    // 255 by 85. At one to two the size is 53.125 by 106.25 instead, which keeps the proportion
    // but not the 85.
    const std::pair<Vec2, Vec2> cases[] = {
        {{64, 64}, {85, 85}}, {{64, 128}, {53.125f, 106.25f}}, {{30, 10}, {255, 85}}};
    for (const auto& [pixels, size] : cases) {
        engine::Sprite sprite;
        sprite.Region = {{}, pixels};
        button.UpdateSprite(sprite);
        EXPECT_EQ(button.Icon->Box().Size(), size);
    }
}

}  // namespace
