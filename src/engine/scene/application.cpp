/*
 * Drives a game from outside, one RunFrame at a time. A frame moves the clocks on, reads input,
 * catches up on physics, runs the components' steps and routines, destroys what was marked, and
 * then draws if asked to. The systems are called between these stages, so their order decides what
 * each one sees. Pause, focus and quit are told to the scene's objects between or during frames,
 * only when they change.
 */
#include "engine/scene/application.h"

#include "engine/core/random.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constinit bool isRunning = false;

struct Focus {
    bool isHeld = true;
};

template <typename Hook, typename... Args>
void Broadcast(Hook hook, Args... args) {
    for (const Ref<SceneObject>& object : Scene::Current().Objects()) {
        if (object) object->Send(hook, args...);
    }
}

}  // namespace

Application::Application(const ApplicationOptions& options) {
    // A second Application throws here, so its destructor never runs and the flag stays set for
    // the first.
    if (std::exchange(isRunning, true)) throw std::logic_error("Only one Application can run at a time");
    detail::ResetStates();
    Log::Open(options.Log);
    Random::Seed(options.Seed);
}

Application::~Application() {
    UnloadScene();
    // Prototypes go while the states that their components may hold on to are still there.
    Scene& scene = Scene::Current();
    while (!scene._prototypes.empty()) scene.DestroyNow(*scene._prototypes.back());
    scene.FreeDestroyed();
    // The states go after the objects that use them, and the log closes last, so what fails on the
    // way out can still be written.
    detail::ResetStates();
    Log::Close();
    isRunning = false;
}

void Application::RunFrame(const FrameOptions& frame) {
    Scene& scene = Scene::Current();
    auto& routines = State<RoutineScheduler>();
    auto& clock = State<Clock>();
    ++clock.Frame;
    // At a scale of 0 the game clock stands still and no physics step falls due, while the real
    // clock goes on.
    clock.Delta = frame.Seconds * clock.Scale;
    clock.Game += clock.Delta;
    clock.RealDelta = frame.RealSeconds.value_or(frame.Seconds);
    clock.Real += clock.RealDelta;
    scene._isInFrame = true;

    ForEachSystem(&System::ReadInput);
    ForEachSystem(&System::DispatchPointers);
    scene.RunStarts();
    RunPhysicsSteps();
    scene.RunFrameStep();
    routines.Resume(RoutinePhase::Frame);
    ForEachSystem(&System::Animate);
    scene.RunLateFrameStep();
    ForEachSystem(&System::Settle);
    scene.DestroyMarked();
    if (frame.Draw) {
        // Covers the frames that were not drawn too: drawing every third frame of 1/60 s gives
        // 1/20 s.
        clock.DrawInterval = static_cast<float>(clock.Real - std::exchange(clock.LastDraw, clock.Real));
        ForEachSystem(&System::BeforeDraw);
        frame.Draw();
        ForEachSystem(&System::AfterDraw);
    }
    routines.Resume(RoutinePhase::EndOfFrame);
    ForEachSystem(&System::EndFrame);

    scene._isInFrame = false;
    scene.FinishFrame();
}

void Application::SkipRealTime(float seconds) { State<Clock>().Real += seconds; }

void Application::RunPhysicsSteps() {
    auto& clock = State<Clock>();
    // Runs as many steps as fit, perhaps none. If a step were 0.02 s and physics 0.05 s behind,
    // two would run and 0.01 s would be left, for an alpha of 0.5.
    while (clock.Physics + kPhysicsStepSeconds <= clock.Game) {
        clock.Physics += kPhysicsStepSeconds;
        clock.InPhysicsStep = true;
        Scene::Current().RunPhysicsStep();
        ForEachSystem(&System::StepPhysics);
        State<RoutineScheduler>().Resume(RoutinePhase::PhysicsStep);
        clock.InPhysicsStep = false;
    }
    const auto alpha = static_cast<float>((clock.Game - clock.Physics) / kPhysicsStepSeconds);
    ForEachSystem([alpha](System& system) { system.AfterPhysics(alpha); });
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_isPaused, paused) == paused) return;
    Broadcast(&Component::OnPause, paused);
    Log::Flush();
}

void Application::SetFocused(bool focused) {
    if (std::exchange(State<Focus>().isHeld, focused) != focused) Broadcast(&Component::OnFocus, focused);
}

bool HasFocus() { return State<Focus>().isHeld; }

void Application::Quit() {
    // The flag is set before the hooks run, so a Quit from within OnQuit does nothing.
    if (!std::exchange(_hasQuit, true)) Broadcast(&Component::OnQuit);
}

void Application::UnloadScene() {
    Scene& scene = Scene::Current();
    scene.Unload(true);
    scene.FreeDestroyed();
}

}  // namespace engine
