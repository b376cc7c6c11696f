/*
 * Follows items from the inventory into the room: as half-transparent ghosts under a finger, as
 * taps with an armed item, and as copies made by DublicateController. The tests check where an
 * item ends up, what it is called and whether it is kept, mostly through ItemController's views
 * and its list of names to remove. A dragged item turns opaque when it is let go on a spot that
 * accepts it. Several tests leave a finger down between steps, so the order of Down, Move and Up
 * matters.
 */
#include "content/room/room.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/inventory/ui_item_controller.h"
#include "game/interaction/spawning/transparency_item.h"
#include "game/weapons/syringes/dublicate_controller.h"
#include "game/weapons/syringes/dublicated_character_view.h"
#include "gameplay/interaction/interaction_test.h"

namespace {

class SpawningTest : public InteractionTest {
protected:
    // Tells a ghost from a placed item: 0.5 while it hangs on the finger, 1 once it has been let
    // go and placed.
    static float Alpha(const SceneObject& item) { return item.Get<engine::SpriteRenderer>()->Color.a; }
};

TEST_F(SpawningTest, ABoxIsDraggedOutPlacedCarriedThrownAndDeleted) {
    const Ref<SceneObject> box = Play().DragOut(0, "Wood Box", {0, 0});
    Play().Wait(0.5f);
    EXPECT_EQ(box->Name, "Wood Box(Clone)1");
    EXPECT_THAT(box->Position(), IsNear({0, 0}, 0.01f));
    EXPECT_EQ(Alpha(*box), 0.5f);
    EXPECT_FALSE(box->Get<engine::Collider>()->IsEnabled());
    EXPECT_EQ(Camera().Position(), Vec2(0, 0)) << "a finger from the inventory never reaches the room";

    Play().Up(0);
    Play().Wait(1.5f);
    EXPECT_EQ(Alpha(*box), 1.0f);
    EXPECT_THAT(box->Position(), IsNear({0, kOnFloor}, 0.1f));

    Lift(*box, {-2, -1});
    EXPECT_THAT(box->Position(), IsNear({-2, -1}, 0.1f));
    // Goes on with the finger that Lift left down. Two units to the right in 0.2 s make 10 units a
    // second, and letting go without a wait keeps that speed, so the box flies on past x = 3.
    Play().Move(0, {0, 0}, 0.2f);
    Play().Up(0);
    Play().Wait(1.5f);
    EXPECT_GT(box->Position().x, 3.0f);

    Play().PickTool(ToolModeType::Delete);
    Play().Tap(box->Position());
    EXPECT_FALSE(box);
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_FALSE(Controls().HasGrab);
    // The item is gone from the views, but its numbered name is kept here.
    EXPECT_THAT(ItemController::Instance()->NamesToRemove(), testing::ElementsAre("Wood Box(Clone)1"));
}

TEST_F(SpawningTest, AGhostIsTakenBackOnTheInventoryByTheSystemOrByASecondDrag) {
    const Ref<SceneObject> dropped = Play().DragOut(0, "Worker", {0, 0});
    Play().MoveToPixel(0, {200, 500}, 0.1f);
    Play().Up(0);
    EXPECT_FALSE(dropped);

    const Ref<SceneObject> first = Play().DragOut(0, "Stone", {0, 0});
    const Ref<SceneObject> second = Play().DragOut(1, "Brick", {2, 2});
    EXPECT_FALSE(first);
    // Finger 0 is still down although its ghost has been taken back by the second drag; moving and
    // lifting it must change nothing.
    Play().Move(0, {5, 0});
    Play().Up(0);
    Play().Frames(2);
    EXPECT_THAT(second->Position(), IsNear({2, 2}, 0.01f)) << "the first finger has no say in the second ghost";
    EXPECT_EQ(Alpha(*second), 0.5f);

    engine::InputFeed::FingerCancel(1);
    Play().Frames();
    EXPECT_FALSE(second);
    // Worker, Stone and Brick: a ghost that was never placed still leaves its name.
    EXPECT_EQ(ItemController::Instance()->NamesToRemove().size(), 3U);
}

TEST_F(SpawningTest, AGridBlockMovesFreelyThenSnapsAndIsRefusedInATakenCell) {
    const Ref<SceneObject> stone = Play().DragOut(0, "Stone", {1.2f, -3.3f});
    Play().Frames(2);
    EXPECT_THAT(stone->Position(), IsNear({1.2f, -3.3f}, 0.01f));
    Play().Up(0);
    // Cells are one unit wide with their middles at halves: x = 1.2 lies between 1 and 2 and goes
    // to 1.5, y = -3.3 goes to -3.5.
    EXPECT_EQ(stone->Position(), Vec2(1.5f, -3.5f));

    // 1.7 and -3.6 fall into the stone's cell, so the command fails; 2.1 below is already in the
    // next one, with its middle at 2.5.
    EXPECT_THROW(Play().Spawn("Brick", {1.7f, -3.6f}), playtest::CommandError);
    EXPECT_EQ(Play().Spawn("Brick", {2.1f, -3.6f}).Position(), Vec2(2.5f, -3.5f));
    EXPECT_EQ(ItemCount(), 2);
}

TEST_F(SpawningTest, TapsSpawnTheArmedItemOnFreeSpotsOnly) {
    Play().Arm("Stone");
    Play().Spawn("Wood Box", {7, -3});
    // The taps run from x = -3.8 to 5.2 and hit ten neighbouring cells, with middles from -3.5 to
    // 5.5. With the box that makes 11 items.
    for (int i = 0; i < 10; ++i) Play().Tap({static_cast<float>(i) - 3.8f, -3.3f});
    ASSERT_EQ(ItemCount(), 11);
    EXPECT_EQ(ItemController::Instance()->Views().back()->Name(), "Stone(Clone)11") << "not the item dragged last";

    // The cell around x = 0.5 was filled by the tap at 0.2. The steps that follow each try another
    // way that must not spawn, and one count at the end covers them together.
    Play().Tap({0.9f, -3.1f});
    Play().TapUi("Tool Button");
    Play().Down(0, {0, 0});
    // 13 pixels of travel are enough to make this a swipe and not a tap.
    Play().MoveToPixel(0, Play().PixelOf({0, 0}) + Vec2(13, 0));
    Play().Up(0);
    Play().PickTool(ToolModeType::Freeze);
    Play().Tap({0, 2});
    // Arming the item that is already armed puts it away again.
    Play().Arm("Stone");
    Play().Tap({0, 2});
    EXPECT_EQ(ItemCount(), 11) << "a taken cell, the interface, a swipe, another tool, and after disarming";
}

TEST_F(SpawningTest, ACharacterNeedsRoomAboveTheTap) {
    Play().Arm("Worker");
    const float height =
        UiItemController::Instance()->SelectedItem()->Template->Get<engine::Collider>()->Bounds().Size().y;
    // One body height below the stone's middle: a worker standing there would have its head inside
    // the stone. Two units to the side nothing is in the way.
    const Vec2 under = Play().Spawn("Stone", {0.5f, 1.5f}).Position() - Vec2(0, height);
    Play().Tap(under);
    EXPECT_EQ(ItemCount(), 1);
    Play().Tap(under + Vec2(2, 0));
    EXPECT_EQ(ItemCount(), 2);
}

TEST_F(SpawningTest, EveryItemCanBeSpawnedStaysAndIsFoundByItsName) {
    for (const playtest::LibraryEntry& entry : Play().Library()) {
        SCOPED_TRACE(entry.Name);
        const Ref<SceneObject> item = Play().Spawn(entry.Name, {0, -1});
        Play().Wait(1.0f);
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->Get<TransparencyItem>()) << "it has become opaque";
        EXPECT_EQ(
            WithoutSortingPrefix(UiItemController::Instance()->GetBaseLibraryItem(item->Get<BaseItemView>())->Name),
            entry.Name);
        // Empties the room so that the count after the tap covers the tapped item alone.
        Play().TapUi("Clear Button");

        Play().Arm(entry.Name);
        Play().Tap({0, -1});
        EXPECT_EQ(ItemCount(), 1) << "by a tap";
        Play().TapUi("Clear Button");
        EXPECT_EQ(ItemCount(), 0);
    }
}

TEST_F(SpawningTest, AnItemThatNeverBecomesOpaqueIsRemovedOnceItLooksPlaced) {
    const Ref<SceneObject> box = Settled("Wood Box");
    box->Add<TransparencyItem>();
    // The order matters, because the box has to survive the first round to be tested in the
    // second. The removal threshold lies above 0.5, the alpha of a ghost, and no higher than 0.7.
    for (const auto& [alpha, stays] : {std::pair{0.5f, true}, {0.7f, false}}) {
        box->Get<engine::SpriteRenderer>()->Color.a = alpha;
        Play().Wait(0.5f);
        EXPECT_EQ(static_cast<bool>(box), stays);
    }
}

TEST_F(SpawningTest, ACopyComesFromTheTemplateWithStencilIdsOfItsOwn) {
    const Ref<SceneObject> bed = Settled("Bed");
    // Makes the original differ from its template, so that a scale of 1 on the copy shows which of
    // the two it came from.
    Play().Param(*bed, "scale", 2.0f);
    const auto material = bed->Get<engine::SpriteRenderer>()->Material = MakeMaterial(engine::Shaders::kStencilMask);
    material->SetInt("_StencilID", 12);

    DublicateController::Instance()->Dublicate(bed->Get<BaseItemView>(), {6, 0, 0}, nullptr);
    const SceneObject& copy = ItemController::Instance()->Views().back()->Object();
    EXPECT_EQ(copy.Name, "Bed(Clone)");
    EXPECT_EQ(copy.Position(), Vec2(6, 0));
    EXPECT_EQ(copy.LocalScale(), Vec2(1, 1));
    EXPECT_TRUE(copy.Get<DublicatedCharacterView>());
    // 12 + 5000. The 12 was set on the bed's own material, which must keep it, so the copy needs a
    // material of its own.
    EXPECT_EQ(copy.Get<engine::SpriteRenderer>()->Material->GetInt("_StencilID"), 5012);
    EXPECT_EQ(material->GetInt("_StencilID"), 12);

    engine::Destroy(bed);
    // The number goes on counting: bed, copy and stone make 3, although the bed is destroyed and
    // the copy's name bears no number.
    EXPECT_EQ(Play().Spawn("Stone", {-3, 2}).Name, "Stone(Clone)3");
}

TEST_F(SpawningTest, AnItemLetGoDeepInABorderComesBackIntoTheRoom) {
    // Each spot is on screen with the camera as far out as a player can take it there.
    const struct {
        const char* item;
        Vec2 camera;
        Vec2 spot;
    } cases[] = {
        {"Shovel", {-27.5f, 5.0f}, {-44.0f, 5.0f}},  // beyond the middle of the wall's first dozen units
        {"Shovel", {0.0f, -1.5f}, {0.0f, -11.0f}},   // in the floor
        {"Shovel", {0.0f, 23.5f}, {0.0f, 33.0f}},    // in the ceiling
        {"Worker", {27.5f, 5.0f}, {44.0f, 5.0f}},
        {"Buggy", {27.5f, 5.0f}, {42.0f, 5.0f}},  // its wheels cross the camera's fence on the way back
    };
    for (const auto& [item, camera, spot] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", item, spot.x, spot.y));
        Play().PlaceCamera(camera, 10.0f);
        const Ref<SceneObject> spawned = Play().Spawn(item, spot);
        Play().Wait(4.0f);
        // Looks at each body of the item, so a vehicle whose wheels stay stuck in the wall fails
        // even if its chassis is back.
        for (const auto& body : spawned->GetAllInChildren<engine::RigidBody>()) {
            EXPECT_TRUE(content::kRoom.Grown(0.1f).Contains(body->Position())) << body->Object().Name;
        }
        // Must be gone before the next case spawns, not at some later point in the frame.
        engine::DestroyNow(spawned);
    }
}

}  // namespace
