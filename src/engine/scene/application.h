#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

struct ApplicationOptions {
    std::uint64_t Seed = 1;
    engine::Log::Options Log{};
};

struct FrameOptions {
    // Game time before the time scale.
    float Seconds = kFrameSeconds;
    // The same unless given: only a real window measures it.
    std::optional<float> RealSeconds{};
    std::function<void()> Draw{};
};

// One run of a game: it owns the scene and every State, and runs the frame. It knows no window and no clock of its
// own, so the real program, the playtest driver and the tests all drive it alike. One at a time in a process.
class Application {
public:
    explicit Application(const ApplicationOptions& options = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    void RunFrame(const FrameOptions& frame = {});
    // Moves the real-time clock alone, for the time in which a paused game runs no frames.
    void SkipRealTime(float seconds);

    // Each tells the components of active objects, when it is a change.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

    bool IsPaused() const { return _isPaused; }
    bool HasQuit() const { return _hasQuit; }

    // Destroys every object now, so that errors on the way out can still be counted. The destructor does it too.
    void UnloadScene();

private:
    void RunPhysicsSteps();

    bool _isPaused = false;
    bool _hasQuit = false;
};

// What the running Application was last told by SetFocused.
bool HasFocus();

}  // namespace engine
