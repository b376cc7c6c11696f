/*
 * Runs the game one frame at a time and measures what the frames cost. Waiting, resizing and
 * starting up all advance it through Frames, which adds to _stats until TakeStats hands the
 * figures over and clears them. Pictures are drawn apart from that, on an offscreen display made
 * when first needed.
 */
#include "playtest/driver.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

#include "app/game_run.h"
#include "engine/physics/settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/tasks.h"
#include "game/shell/startup/abstract_game_entry_point.h"
#include "game/shell/tutorial/tv_education_view.h"

namespace playtest {
namespace {

constexpr double kMsPerSecond = 1000.0;

// Other threads run on the real clock. While one is busy, frames come no faster than a player's would.
void LetBackgroundWorkKeepUp() {
    const auto& tasks = engine::State<engine::Tasks>();
    if (!tasks.IsBusy()) return;
    // At most one frame's length of real time, so a long task slows the game but cannot stall it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(engine::kFrameSeconds);
    while (tasks.IsBusy() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Processor time of the calling thread alone: sleeping and the work of other threads do not count.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    const auto time = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    return std::chrono::duration<double, std::milli>(time).count();
}

double ResidentMb() {
    constexpr double kBytesPerMb = 1 << 20;
    double totalPages = 0.0;
    double residentPages = 0.0;
    // The first two fields are total and resident pages. With pages of 4096 bytes, 25600 resident
    // ones make 100 MB. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMb;
}

}  // namespace

struct Driver::Display {
    // An offscreen window keeps the size it was made with.
    Vec2 size = engine::Screen::Size();
    engine::Window window{{.Width = engine::Screen::Width(), .Height = engine::Screen::Height(), .Offscreen = true}};
    // Declared after the window it draws to, so it is built later and destroyed earlier.
    engine::Renderer renderer{window};
};

Driver::Driver(DriverOptions options) {
    platform::DesktopOptions& desktop = options.Game.Desktop;
    desktop.IsVirtual = true;
    // The driver owns the temporary folder and declares it before _run, so the folder outlasts the
    // game that uses it.
    if (desktop.DataDir.empty()) desktop.DataDir = _temporaryData.emplace().Path();
    _run = std::make_unique<app::GameRun>(options.Game, true);
    if (options.BeforeScene) options.BeforeScene();
    _run->LoadScene();
    Start(options.Tutorial);
}

// Defined here, where Display and GameRun are complete types, as their unique_ptrs need.
Driver::~Driver() = default;

void Driver::Start(bool keepTutorial) {
    const auto entryPoint = engine::Find<AbstractGameEntryPoint>();
    // The tutorial goes as soon as it stands, so that the interface is laid out without it before the first command.
    do {
        // At least one frame runs, even when there is no entry point to wait for.
        Frames();
        const auto tutorial = engine::Find<TVEducationView>();
        if (tutorial && !keepTutorial) engine::DestroyNow(tutorial->Object());
    } while (entryPoint && entryPoint->IsStarting());
    // Throws away the cost of starting up, so the first figures a caller takes cover only later
    // frames.
    TakeStats();
}

engine::Application& Driver::Engine() { return _run->Engine(); }

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Comes before the clocks are read, so this wait is not part of the frame's cost.
        LetBackgroundWorkKeepUp();
        const double solverBefore = engine::physics::SolverSeconds();
        const double before = ThreadCpuMs();
        Engine().RunFrame();
        const double cost = ThreadCpuMs() - before;
        ++_stats.Frames;
        _stats.FrameMs += cost;
        // The solver's clock is a running total, so the frame's share is the difference.
        _stats.SolverMs += (engine::physics::SolverSeconds() - solverBefore) * kMsPerSecond;
        _stats.WorstFrameMs = std::max(_stats.WorstFrameMs, cost);
    }
}

void Driver::Wait(float seconds) { Frames(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more after the last. A budget of three
    // frames allows four tests, and a budget of zero still allows one.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

int Driver::FramesIn(float seconds) { return engine::RoundToInt(seconds / engine::kFrameSeconds); }

void Driver::SetOnline(bool online) {
    platform::Device().Network = online ? platform::NetworkMode::On : platform::NetworkMode::Off;
}

void Driver::Resize(int width, int height) {
    engine::Screen::SetSize(width, height);
    Frames();
}

FrameStats Driver::TakeStats() {
    // Memory is a snapshot at this moment, while the other figures build up over the frames.
    _stats.RssMb = ResidentMb();
    return std::exchange(_stats, {});
}

engine::Renderer& Driver::PictureRenderer() {
    // The window cannot follow a new screen size, so the old display is dropped and the next line
    // makes another.
    if (_display && _display->size != engine::Screen::Size()) _display.reset();
    if (!_display) _display = std::make_unique<Display>();
    return _display->renderer;
}

int Driver::Shot(const std::filesystem::path& file, bool gizmos) {
    engine::Renderer& renderer = PictureRenderer();
    const engine::DrawStats drawn = renderer.Draw({.Gizmos = gizmos});
    engine::SavePng(renderer.Capture(), file);
    return drawn.DrawCalls;
}

engine::Bitmap Driver::Picture() {
    engine::Renderer& renderer = PictureRenderer();
    renderer.Draw();
    return renderer.Capture();
}

}  // namespace playtest
