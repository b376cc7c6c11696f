#include "content/room/room.h"

#include "content/items/item_kit.h"
#include "game/entities/room/background_controller.h"
#include "game/entities/room/background_window.h"

namespace content {
namespace {

using engine::Rect;

constexpr float kFloor = kRoom.Min.y;
// How thick a border is drawn, and how thick it is for whatever is thrown at it. A body is pushed out of a solid by
// the shortest way, so one let go more than half the depth in would come out on the far side and fall out of the
// world: the solids are deeper than twice what a finger can reach beyond the room at the widest zoom.
constexpr float kBorderDepth = 4.0f;
constexpr float kSolidDepth = 100.0f;
// How far the ground around the room goes, for a camera that is zoomed out.
constexpr float kSurroundDepth = 40.0f;
// Blood on a border snaps to whole units from the border's origin. With the origin this far under the surface, a hit
// rounds into the row that can be seen.
constexpr float kOriginDepth = 0.3f;

struct Fixture {
    const char* sprite;
    Vec2 position;
};

// The first few are what the player sees at the start.
constexpr Fixture kFixtures[] = {
    {"room/height_marks", {-3.5f, kFloor + 3.25f}},
    {"room/bay_2", {0.0f, 1.0f}},
    {"room/target_mark", {4.5f, 0.0f}},
    {"room/control_panel", {7.5f, kFloor + 1.9375f}},
    {"room/vent", {-7.0f, 1.5f}},
    {"room/bay_1", {-20.0f, 1.0f}},
    {"room/bay_3", {20.0f, 1.0f}},
    {"room/shutter", {-25.0f, kFloor + 1.75f}},
    {"room/shutter", {14.0f, kFloor + 1.75f}},
    {"room/control_panel", {-13.5f, kFloor + 1.9375f}},
    {"room/height_marks", {26.5f, kFloor + 3.25f}},
    {"room/target_mark", {-16.0f, 0.0f}},
    {"room/window", {-15.0f, 10.5f}},
    {"room/window", {-5.0f, 10.5f}},
    {"room/window", {5.0f, 10.5f}},
    {"room/window", {15.0f, 10.5f}},
    {"room/vent", {-25.0f, 10.5f}},
    {"room/vent", {25.0f, 10.5f}},
    {"room/target_mark", {0.0f, 20.0f}},
    {"room/vent", {-12.5f, 21.0f}},
    {"room/vent", {12.5f, 21.0f}},
};
constexpr float kLampColumns[] = {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};
constexpr float kLampRows[] = {3.75f, 24.5f};
constexpr Vec2 kLightOffset{0.0f, -2.25f};
constexpr float kPipeRows[] = {6.5f, 15.5f};

// Fills a rectangle of the world with a sprite, from a new child whose origin is at `origin`.
engine::SpriteRenderer& AddTiled(SceneObject& parent, std::string name, std::string_view sprite, const Rect& area,
                                 Vec2 origin) {
    const Vec2 pivot = (origin - area.Min) / area.Size();
    auto& renderer =
        parent.AddChild(std::move(name), origin).Add<engine::SpriteRenderer>(engine::LoadSprite(sprite, pivot));
    renderer.DrawMode = engine::SpriteDrawMode::Tiled;
    renderer.Size = area.Size();
    return renderer;
}

void SendToBack(engine::SpriteRenderer& renderer, int order) {
    renderer.SortingLayer = "Background";
    renderer.SortingOrder = order;
}

void AddPanelling(SceneObject& parent, std::string name, std::string_view sprite, const Rect& area, int order) {
    SendToBack(AddTiled(parent, std::move(name), sprite, area, area.Center()), order);
}

// The band across the room between two heights.
Rect Band(float bottom, float top) { return {{kRoom.Min.x, bottom}, {kRoom.Max.x, top}}; }

void AddBackWall(SceneObject& wall) {
    AddPanelling(wall, "Backdrop", "room/backdrop", kRoom, DrawOrder::kBackdrop);
    AddPanelling(wall, "Skirting", "room/skirting", Band(kFloor, kFloor + 1.0f), DrawOrder::kFixtures - 1);
    for (const float y : kPipeRows) AddPanelling(wall, "Pipe", "room/pipe", Band(y, y + 0.5f), DrawOrder::kFixtures);

    const auto hang = [&wall](const char* name, std::string_view sprite, Vec2 position, int order) {
        SendToBack(AddSpriteChild(wall, name, position, sprite, order), order);
    };
    for (const Fixture& fixture : kFixtures) hang("Fixture", fixture.sprite, fixture.position, DrawOrder::kFixtures);
    for (const float y : kLampRows) {
        for (const float x : kLampColumns) {
            hang("Lamp", "room/lamp", {x, y}, DrawOrder::kFixtures);
            hang("Lamp Light", "effects/lamp_light", Vec2(x, y) + kLightOffset, DrawOrder::kLight);
        }
    }
}

// The slab of that depth outside one side of the room. The floor and the ceiling take in the corners.
Rect Slab(Vec2 outward, float depth) {
    const Vec2 center = kRoom.Center() + outward * (kRoom.Extents() + depth / 2.0f);
    const bool isUpright = outward.x != 0.0f;
    return Rect::Around(center, isUpright ? Vec2(depth, kRoom.Size().y) : Vec2(kRoom.Size().x + 2.0f * depth, depth));
}

// The solid outside one side. Each one reaches past the corners as far as it is deep, so that from anywhere in its
// first half the shortest way out leads into the room, and not into the seam with its neighbour.
Rect Solid(Vec2 outward) {
    const Rect slab = Slab(outward, kSolidDepth);
    const Vec2 along = outward.x != 0.0f ? Vec2(0.0f, kSolidDepth) : Vec2(0.0f, 0.0f);
    return {slab.Min - along, slab.Max + along};
}

SceneObject& AddBorder(SceneObject& room, std::string name, std::string_view sprite, Vec2 outward) {
    AddPanelling(room, "Surround", "room/border_fill", Slab(outward, kSurroundDepth), DrawOrder::kBackdrop);

    // The left wall is the right one mirrored, about its origin.
    const bool isMirrored = outward == engine::kLeft;
    const auto originOf = [](Vec2 side) { return kRoom.Center() + side * (kRoom.Extents() + kOriginDepth); };
    const Vec2 drawnSide = isMirrored ? engine::kRight : outward;
    auto& renderer = AddTiled(room, std::move(name), sprite, Slab(drawnSide, kBorderDepth), originOf(drawnSide));
    renderer.FlipX = isMirrored;
    renderer.SortingOrder = DrawOrder::kBorders;

    SceneObject& border = renderer.Object();
    border.SetLocalPosition(originOf(outward));
    const Rect solid = Solid(outward);
    border.Add<engine::BoxCollider>(solid.Size(), solid.Center() - originOf(outward));
    return border;
}

}  // namespace

void AddRoom() {
    SceneObject& room = engine::CreateObject("Room");
    room.Add<RoomView>();
    AddBackWall(room.AddChild("Back Wall"));

    SceneObject& floor = AddBorder(room, "Floor", "room/floor", engine::kDown);
    floor.SetLayer(engine::Layers::Named("Floor"));
    floor.Add<FloorView>();
    AddBorder(room, "Left Wall", "room/wall", engine::kLeft).Add<WallView>();
    AddBorder(room, "Right Wall", "room/wall", engine::kRight).Add<WallView>();
    AddBorder(room, "Ceiling", "room/ceiling", engine::kUp).Add<WallView>();

    SceneObject& controller = engine::CreateObject("BackgroundController");
    controller.Add<BackgroundController>();
    controller.Add<BackgroundWindow>();
}

}  // namespace content
