#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Component;
class RoutineRun;
class Wait;

// A coroutine that spans frames. It does nothing until a component starts it or another routine awaits it; then its
// first step runs at once. It stops with its host (see Component::StartRoutine), and when it is a member function of
// anything Tracked it also stops with that, so `this` is always good. Take parameters by value.
//
// g++ 12 miscompiles a lambda or an aggregate temporary inside a co_await expression, a ternary as its operand, and
// co_await inside an if or while condition. Put such things in a named local first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        // The first argument of a member coroutine is its object; g++ 12 deduces a broken type for it, but not for its
        // address.
        template <typename First, typename... Rest>
        explicit promise_type(First&& first, const Rest&... /*rest*/) {
            if constexpr (std::convertible_to<decltype(&first), const Tracked*>) self = &first;
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Ref<const Tracked> self;
        RoutineRun* run = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Awaiting a routine runs it to its end; its error becomes the caller's.
    bool await_ready() const noexcept { return !_handle; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// What a routine awaits. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frames, GameTime, RealTime, PhysicsStep, EndOfFrame, Condition };

    explicit Wait(Kind kind, double amount = 0.0, std::function<bool()> condition = {})
        : _kind(kind), _amount(amount), _condition(std::move(condition)) {}

    bool await_ready() const;
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    friend class RoutineRun;

    Kind _kind;
    double _amount;
    std::function<bool()> _condition;
};

// These resume after the components' OnFrame, and never in the frame in which the wait began.
inline Wait NextFrame() { return Wait(Wait::Kind::Frames, 1); }
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::GameTime, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealTime, seconds); }
// Does not wait at all for a count below 1, or for a condition that holds already.
inline Wait Frames(int count) { return Wait(Wait::Kind::Frames, count); }
inline Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0, std::move(condition)); }
// Resumes after the solver and the contact hooks.
inline Wait NextPhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
// Resumes after destruction and drawing.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

// Refers to a started routine; tests true while that is running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> run) : _run(run) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Harmless on one that has ended. A routine that stops itself runs on to its next wait.
    void Stop();
    // For `co_await handle.End()`.
    Wait End() const;

private:
    Ref<RoutineRun> _run;
};

}  // namespace engine
