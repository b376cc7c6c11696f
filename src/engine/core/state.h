#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class OverlayPainter;

// A State that takes part in the frame. The phases are listed in the order in which they come; within a phase, systems
// run in the order in which they were first used.
class System {
public:
    virtual ~System() = default;

    virtual void ReadInput() {}
    virtual void DispatchPointers() {}
    // After the components' OnPhysicsStep.
    virtual void StepPhysics() {}
    // Once a frame, after its steps. `alpha` is how far game time has moved into the next step, from 0 to 1.
    virtual void AfterPhysics(float /*alpha*/) {}
    // Tweens, animators and finished tasks: after OnFrame and the routines.
    virtual void Animate() {}
    // Particles, layout and sound: after OnLateFrame.
    virtual void Settle() {}
    // Around a frame's drawing, when it has one: for showing the scene otherwise than game code sees it.
    virtual void BeforeDraw() {}
    virtual void AfterDraw() {}
    // Called by the renderer, over what the cameras drew.
    virtual void DrawOverlay(OverlayPainter& /*painter*/) {}
    virtual void EndFrame() {}
};

namespace detail {

template <typename T>
inline T* stateSlot = nullptr;

void AdoptState(std::shared_ptr<void> state, System* system, void (*forget)());
// Newest first, so that a state outlives those that used it while they were made.
void ResetStates();

template <typename T>
[[gnu::noinline]] void MakeState() {
    auto state = std::make_shared<T>();
    stateSlot<T> = state.get();
    System* system = nullptr;
    if constexpr (std::derived_from<T, System>) system = state.get();
    AdoptState(std::move(state), system, [] { stateSlot<T> = nullptr; });
}

}  // namespace detail

// The one T of the running Application: made on first use, destroyed with the Application, after its scene. This takes
// the place of mutable statics, so that one process can run many games in a row. Main thread only.
template <typename T>
T& State() {
    if (!detail::stateSlot<T>) detail::MakeState<T>();
    return *detail::stateSlot<T>;
}

// An error in one system is reported and the others still run.
void ForEachSystem(const std::function<void(System&)>& visit);

}  // namespace engine
