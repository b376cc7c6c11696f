/*
 * Throws boxes at each side of the room to see where they stop, and compares a mask with the wall
 * it covers.
 */
#include "engine/render/sprite_renderer.h"
#include "entity_test.h"
#include "game/entities/room/background_controller.h"
#include "game/entities/room/background_window.h"

namespace {

using RoomTest = EntityTest;

TEST_F(RoomTest, ItsBordersHoldTheFastestThrowAndDoNotMove) {
    const auto room = BackgroundController::Instance();
    room->Init();
    EXPECT_EQ(room->Floors.size(), 1U);
    EXPECT_EQ(room->Walls.size(), 3U);

    // An impact must neither hurt the box nor throw it back, or it would not be found resting at
    // the border after the wait.
    material.EnableImpactDamage = false;
    material.Bounciness = 0.0f;
    const Vec2 center{0.0f, 11.0f};
    // Each stop is half a unit box short of a border: the left wall's inner edge is at x = -30, so
    // the box's centre rests at -29.5.
    for (const Vec2& stop : {Vec2(-29.5f, 11.0f), Vec2(29.5f, 11.0f), Vec2(0.0f, -3.5f), Vec2(0.0f, 25.5f)}) {
        const Entity& box = MakeBox(center);
        box.Body->SetVelocity(engine::Normalized(stop - center) * 150.0f);
        Play().Wait(0.6f);
        EXPECT_TRUE(IsNear(box.Position(), stop, 0.2f));
    }
}

TEST_F(RoomTest, AMaskCoversItsSourceExactlyAndIsDrawnJustAboveIt) {
    const auto wall = engine::FindObject("Left Wall")->Get<engine::SpriteRenderer>();
    const auto mask = BackgroundWindow::CreateMask(wall);

    EXPECT_TRUE(IsNear(wall->Bounds().Max, {-30.0f, 26.0f}));
    EXPECT_EQ(mask->Bounds(), wall->Bounds());
    EXPECT_EQ(mask->SortingOrder, wall->SortingOrder + 1);
}

}  // namespace
