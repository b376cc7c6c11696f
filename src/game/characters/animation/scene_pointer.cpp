#include "game/characters/animation/scene_pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace ScenePointer {
namespace {

namespace Input = engine::Input;

constexpr std::string_view kPrimaryButton = "Fire1";

// The mouse wheel's fingers do not count.
const engine::Touch* Finger() {
    const auto touches = Input::Touches();
    const auto real = std::ranges::find(touches, false, &engine::Touch::IsMadeUp);
    return real != touches.end() ? &*real : nullptr;
}

Vec2 ScreenPoint() { return Finger() ? Finger()->Position : Input::MousePosition(); }

}  // namespace

bool IsOverInterface() { return engine::ui::HitTest(ScreenPoint()); }

Vec2 WorldPoint() { return engine::Camera::Main()->ScreenToWorld(ScreenPoint()); }

std::optional<Vec2> HeldPoint() {
    const bool isDown = Finger() ? !Finger()->IsLifted() : Input::ButtonHeld(kPrimaryButton);
    if (!isDown || IsOverInterface()) return {};
    return WorldPoint();
}

bool WasPressed() {
    return Finger() ? Finger()->Phase == engine::TouchPhase::Began : Input::ButtonPressed(kPrimaryButton);
}

}  // namespace ScenePointer
