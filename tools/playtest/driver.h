#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "game/interaction/items/item_type.h"
#include "game/interaction/tools/grabbed.h"
#include "platform/temp_folder.h"

namespace app {
class GameRun;
}
namespace engine {
class Application;
class Renderer;
}  // namespace engine

namespace playtest {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

// A command that could not be carried out the way a player would.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    // Without a data folder, the run gets a temporary one.
    app::Options Game{};
    // Leave the first-run tutorial in the room.
    bool Tutorial = false;
    // Runs when the services and the content are there and the scene is not: the place to put in fakes.
    std::function<void()> BeforeScene{};
};

// The names of the tools, in the order of ToolModeType.
inline constexpr std::array<std::string_view, 4> kToolNames{"activate", "freeze", "move", "delete"};

struct LibraryEntry {
    // Without its sorting prefix.
    std::string Name;
    ItemType Type;
};

// What the game's frames cost, without drawing and without the driver's own work.
struct FrameStats {
    int Frames = 0;
    double FrameMs = 0.0;
    double SolverMs = 0.0;
    double WorstFrameMs = 0.0;
    double RssMb = 0.0;
};

// Plays the real game the way a player does, through touches and keys, on virtual clocks and without a display. Every
// touch command runs the frames that it takes. Points are in the world unless their name says pixel.
class Driver {
public:
    // Returns once all routers have started.
    explicit Driver(DriverOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    engine::Application& Engine();

    void Frames(int count = 1);
    void Wait(float seconds);
    // Runs frames until the condition holds; false when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    // A first finger moves the camera when its point is off screen or under the interface.
    void Down(int finger, Vec2 point);
    // In a straight line: in one frame, or over the given time.
    void Move(int finger, Vec2 point, float seconds = 0.0f);
    void Up(int finger);
    void Tap(Vec2 point);
    void DownAtPixel(int finger, Vec2 pixel);
    void MoveToPixel(int finger, Vec2 pixel, float seconds = 0.0f);
    bool IsDown(int finger) const { return _fingers.contains(finger); }

    // On the centre of an interface object. They throw when a finger there would not reach it.
    void DownUi(int finger, std::string_view name) { DownUi(finger, FindUi(name)); }
    void DownUi(int finger, const SceneObject& object);
    void TapUi(std::string_view name) { TapUi(FindUi(name)); }
    void TapUi(const SceneObject& object);
    // The first active interface object of that name that a finger can reach. Throws when there is none.
    SceneObject& FindUi(std::string_view name) const;
    bool CanReach(const SceneObject& object) const;

    // In the inventory's order.
    std::vector<LibraryEntry> Library() const;
    // Drags an item out of the inventory, lifts at the point and gives the item's root. Throws when it is refused.
    SceneObject& Spawn(std::string_view item, Vec2 point);
    // The same without the lift: gives the ghost.
    SceneObject& DragOut(int finger, std::string_view item, Vec2 point);
    // Taps the item's button, which disarms it when it is armed already.
    void Arm(std::string_view item);
    // Puts a finger on the item's button, which a move then drags out.
    void DownOnItem(int finger, std::string_view item) { DownUi(finger, ShowItemButton(item)); }
    // Opens the inventory and the item's tab, and scrolls to its button.
    SceneObject& ShowItemButton(std::string_view item);
    void PickTool(ToolModeType tool);
    // Past the panel: presses a button, or sets a slider, of the first parameters at or below the object.
    void Param(const SceneObject& object, std::string_view key, std::optional<float> value = {});

    // Presses and releases "Space", "Enter", "Escape", a letter or a digit, over two frames.
    void Key(std::string_view name);

    void PlaceCamera(Vec2 center, float size);
    // Moves the camera, if it has to, so that a finger can reach the point.
    void Show(Vec2 point);
    Vec2 PixelOf(Vec2 point) const;
    void SetOnline(bool online);
    // As a window resize does, and runs the frame in which the interface is laid out anew.
    void Resize(int width, int height);

    // Each gives what has come since it was last called.
    std::vector<engine::Log::Line> TakeLog() { return engine::Log::TakeLines(); }
    FrameStats TakeStats();

    // Draws the scene as it is to a PNG file, and gives the number of draw calls.
    int Shot(const std::filesystem::path& file, bool gizmos = false);
    // The same picture, in memory.
    engine::Bitmap Picture();

private:
    struct Display;

    static int FramesIn(float seconds);

    void Start(bool keepTutorial);
    Vec2& PixelOfFinger(int finger);
    int FreeFinger() const;
    // It may lie over any other part of the screen.
    void CloseParameterPanel();
    // Made at the screen's size, at the first picture and again when the size has changed.
    engine::Renderer& PictureRenderer();

    std::optional<platform::TempFolder> _temporaryData;
    std::unique_ptr<app::GameRun> _run;
    std::unique_ptr<Display> _display;
    std::map<int, Vec2> _fingers;
    FrameStats _stats;
};

}  // namespace playtest
