#pragma once

#include "engine/input/input_feed.h"
#include "engine/ui/ui.h"
#include "support/scene_test.h"

// A SceneTest with a canvas of one unit to the pixel, and fingers to touch it with. Each touch runs a frame.
class InterfaceTest : public SceneTest {
protected:
    // A plain image, placed from its parent's bottom left.
    static engine::SceneObject& AddTile(engine::SceneObject& parent, engine::Vec2 corner = {},
                                        engine::Vec2 size = {100, 100}) {
        engine::SceneObject& tile = parent.AddChild("Tile");
        tile.Add<engine::ui::Image>().Box().Place(engine::ui::kBottomLeft, corner, size);
        return tile;
    }

    static engine::ui::Box& BoxOf(const engine::SceneObject& object) { return *object.Get<engine::ui::Box>(); }

    void Down(engine::Vec2 point, int finger = 0) {
        engine::InputFeed::FingerDown(finger, point);
        RunFrames();
    }

    void Move(engine::Vec2 point, int finger = 0) {
        engine::InputFeed::FingerMove(finger, point);
        RunFrames();
    }

    void Up(int finger = 0) {
        engine::InputFeed::FingerUp(finger);
        RunFrames();
    }

    engine::SceneObject& canvas = engine::CreateObject("Canvas").Add<engine::ui::Canvas>().Object();
};
