/*
 * Answers the scenes' pointer questions from the engine's input, camera and interface, with one
 * button standing for the pointer.
 */
#include "game/characters/animation/scene_pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace ScenePointer {
namespace {

constexpr std::string_view kPrimaryButton = "Fire1";

}  // namespace

bool IsOverInterface() { return ui::IsMouseOverInterface(); }

// Needs a main camera, whose view decides the result.
Vec2 WorldPoint() { return engine::Camera::Main()->ScreenToWorld(engine::Input::MousePosition()); }

bool IsHeld() { return engine::Input::ButtonHeld(kPrimaryButton); }

std::optional<Vec2> HeldPoint() {
    // A press that slides onto the interface gives no point until it leaves.
    if (!IsHeld() || IsOverInterface()) return {};
    return WorldPoint();
}

bool WasPressed() { return engine::Input::ButtonPressed(kPrimaryButton); }

}  // namespace ScenePointer
