/*
 * Feeds fingers and keys to the engine and keeps the camera where touches can land. PixelOf turns
 * world points into pixels, and DownAtPixel, MoveToPixel and Up pass these to InputFeed. They
 * share `_fingers`, which holds the last pixel of each finger that is down. Frames runs after each
 * event, so that the game takes it in before the next one. Interface objects are touched at the
 * centre of their box, and only where CanReach finds them on top.
 */
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/box.h"
#include "engine/ui/pointer.h"
#include "game/interaction/camera/camera_collision_clamp.h"
#include "game/interaction/camera/camera_controls.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// Where on the screen, in shares of its size, a point is put to get it clear of the interface.
constexpr Vec2 kOpenSpots[] = {{0.5f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.3f}, {0.7f, 0.3f}};

bool IsOnScreen(Vec2 pixel) { return engine::Rect{{}, engine::Screen::Size()}.Contains(pixel); }

bool ReachesRoom(Vec2 pixel) { return IsOnScreen(pixel) && !engine::ui::HitTest(pixel); }

// The object must have a box; CanReach tests for one before it asks for the centre.
Vec2 CenterOf(const SceneObject& object) { return object.Get<engine::ui::Box>()->ScreenRect().Center(); }

engine::Camera& MainCamera() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) throw CommandError("the scene has no camera");
    return *camera;
}

// A glide would carry it on, and a shake would end where it began.
void MoveCamera(Vec2 center) {
    if (const auto controls = MainCamera().Get<CameraControls>()) {
        controls->StopGliding();
        controls->StopShaking();
    }
    MainCamera().Object().SetPosition(center);
}

}  // namespace

void Driver::Down(int finger, Vec2 point) {
    // Only the first finger may move the view. With another one down, a camera move would slide
    // the room under it.
    if (_fingers.empty()) Show(point);
    DownAtPixel(finger, PixelOf(point));
}

// The pixel is worked out once, before the move. If the camera moves meanwhile, the finger ends
// beside the point, and a second Move corrects that.
void Driver::Move(int finger, Vec2 point, float seconds) { MoveToPixel(finger, PixelOf(point), seconds); }

void Driver::Up(int finger) {
    // Called just for its error when the finger is not down.
    PixelOfFinger(finger);
    _fingers.erase(finger);
    engine::InputFeed::FingerUp(finger);
    Frames();
}

void Driver::Tap(Vec2 point) {
    const int finger = FreeFinger();
    Show(point);
    DownAtPixel(finger, PixelOf(point));
    Up(finger);
}

void Driver::DownAtPixel(int finger, Vec2 pixel) {
    // A failed emplace keeps the stored pixel, and the throw comes before the engine hears of a
    // second press.
    if (!_fingers.emplace(finger, pixel).second) throw CommandError(fmt::format("finger {} is down already", finger));
    engine::InputFeed::FingerDown(finger, pixel);
    Frames();
}

void Driver::MoveToPixel(int finger, Vec2 pixel, float seconds) {
    // A reference into `_fingers`, so the stored pixel follows the finger at each step. The start
    // is copied because the loop overwrites it.
    Vec2& current = PixelOfFinger(finger);
    const Vec2 start = current;
    // At least one step, so that a move of 0 seconds still arrives. With 6 steps from x 100 to
    // 160, the finger is at 110 after the first and at 160 after the last.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        current = engine::Lerp(start, pixel, static_cast<float>(step) / static_cast<float>(steps));
        engine::InputFeed::FingerMove(finger, current);
        Frames();
    }
}

void Driver::DownUi(int finger, const SceneObject& object) {
    if (!CanReach(object)) throw CommandError(fmt::format("a finger cannot reach \"{}\"", object.Name));
    DownAtPixel(finger, CenterOf(object));
}

void Driver::TapUi(const SceneObject& object) {
    const int finger = FreeFinger();
    DownUi(finger, object);
    Up(finger);
}

SceneObject& Driver::FindUi(std::string_view name) const {
    // Several objects may share a name, and the first one within reach wins. The flag tells a
    // covered or hidden object from a name that does not exist.
    bool isKnown = false;
    for (const Ref<engine::ui::Box>& box : engine::FindAll<engine::ui::Box>(Inactive::Include)) {
        if (box->Name() != name) continue;
        if (CanReach(box->Object())) return box->Object();
        isKnown = true;
    }
    throw CommandError(fmt::format("{} \"{}\"", isKnown ? "a finger cannot reach" : "no interface object named", name));
}

bool Driver::CanReach(const SceneObject& object) const {
    if (!object.IsActive() || !object.Get<engine::ui::Box>() || !IsOnScreen(CenterOf(object))) return false;
    const Ref<SceneObject> hit = engine::ui::HitTest(CenterOf(object));
    // The hit may be a part of the object, such as a label on a button, and still counts.
    return hit && hit->IsWithin(object);
}

void Driver::Key(std::string_view name) {
    const engine::Key key = engine::KeyNamed(name);
    if (key == engine::Key::None) throw CommandError(fmt::format("no key named \"{}\"", name));
    for (const bool isDown : {true, false}) {
        engine::InputFeed::KeyChange(key, isDown);
        Frames();
    }
}

void Driver::PlaceCamera(Vec2 center, float size) {
    if (size <= 0.0f) throw CommandError("the camera's size must be above 0");
    MoveCamera(center);
    MainCamera().OrthographicSize = size;
    // MoveCamera leaves the clamp alone, so the game can still hold the camera back from the
    // borders. The reset is what lets this method go further.
    if (const auto clamp = MainCamera().Get<CameraPointCollisionClamp2D>()) clamp->Reset();
}

void Driver::Show(Vec2 point) {
    if (ReachesRoom(PixelOf(point))) return;
    // First only as far as a player could pan: the game keeps the camera away from the borders.
    MoveCamera(point);
    Frames();

    // Each turn tests the result of the one before. If no spot turns out clear, nothing is thrown
    // and the point stays at the last one.
    for (const Vec2& spot : kOpenSpots) {
        if (ReachesRoom(PixelOf(point))) return;
        // Moves the camera by the gap between the point and what the spot shows now. If the spot
        // shows (2, 0) and the point is (5, 1), the camera shifts by (3, 1).
        const Vec2 shift = point - MainCamera().ScreenToWorld(spot * engine::Screen::Size());
        PlaceCamera(MainCamera().Position() + shift, MainCamera().OrthographicSize);
    }
}

Vec2 Driver::PixelOf(Vec2 point) const { return MainCamera().WorldToScreen(point); }

Vec2& Driver::PixelOfFinger(int finger) {
    // Tested first, because the lookup below would add an entry for an unknown finger and so put
    // it down.
    if (!IsDown(finger)) throw CommandError(fmt::format("finger {} is not down", finger));
    return _fingers[finger];
}

int Driver::FreeFinger() const {
    // The lowest number not in use: 1 when fingers 0 and 2 are down. It is not reserved until the
    // finger goes down.
    int finger = 0;
    while (IsDown(finger)) ++finger;
    return finger;
}

}  // namespace playtest
