/*
 * Sets up what a demo scene stands on: a room, a camera, and a canvas with a line of help and a
 * row of controls. The constructor fills the references to the canvas and the row, and AddButton
 * and AddSwitch then build on that row.
 */
#include "content/demos/stage.h"

#include "content/room/room.h"
#include "engine/render/camera.h"

namespace content {
namespace {

// Where the floor lies between the middle of the screen and its lower edge.
constexpr float kFloorShare = 0.6f;
constexpr Vec2 kHelpSize{1000.0f, 56.0f};
constexpr Vec2 kTextButtonSize{180.0f, 60.0f};

}  // namespace

Stage::Stage(std::string_view help, float floorY, float cameraSize) {
    AddRoom();
    // Shifts the room so that its lower edge, kRoom.Min.y, lands on floorY. With a Min.y of -3 and
    // a floorY of 0 it would move up by 3.
    engine::FindObject("Room", Inactive::Include)->SetPosition({0.0f, floorY - kRoom.Min.y});

    SceneObject& camera = engine::CreateObject("Main Camera");
    // The floor ends up below the middle of the view: with a size of 2.6, the camera stands 2.6 *
    // 0.6 = 1.56 above it.
    camera.SetPosition({0.0f, floorY + cameraSize * kFloorShare});
    camera.Add<engine::Camera>().OrthographicSize = cameraSize;

    _canvas = kit::AddCanvas("Canvas");
    auto& banner = kit::AddPanel(*_canvas, "Help", {engine::ui::kTop, {0.0f, -theme::kScreenMargin}, kHelpSize});
    kit::AddLabel(banner.Object(), "Text", help);
    _controls = kit::Back(kit::AddRow(*_canvas, "Controls", {engine::ui::kBottom, {0.0f, theme::kScreenMargin}}));
}

engine::ui::Button& Stage::AddButton(const std::string& text) const {
    return kit::AddTextButton(*_controls, text + " Button", text, kit::Sized(kTextButtonSize));
}

// isOn only lights the button, and apply is not called until the first click. The caller must
// therefore pass the state that its target is already in.
void Stage::AddSwitch(const std::string& text, bool isOn, std::function<void(bool)> apply) const {
    engine::ui::Button& button = AddButton(text);
    button.SetArmed(isOn);
    button.Clicked.Add([&button, apply = std::move(apply)] {
        // Flipped first, so that apply receives the new state.
        button.SetArmed(!button.IsArmed());
        apply(button.IsArmed());
    });
}

}  // namespace content
