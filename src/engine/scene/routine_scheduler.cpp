/*
 * Drives coroutines across frames. Starting a routine runs it until it suspends on a wait, which
 * its run records; later passes, made for a given phase, ask each run whether that wait is due and
 * continue it. A run keeps a stack of awaited routines and resumes the innermost one. Finished or
 * stopped runs stay in the list until swept.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/state.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// Sixty frames make a second, although sixty rounded sixtieths may fall short of one.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

RoutineRun::RoutineRun(Component& host, Routine routine)
    : _host(host), _hostType(typeid(host)), _hostEpoch(host._routineEpoch), _routine(std::move(routine)) {
    if (_routine._handle) Enter(_routine._handle);
}

bool RoutineRun::IsOver() const {
    if (_isStopped || _chain.empty() || !_host || _host->_routineEpoch != _hostEpoch) return true;
    // The loss of any one object whose member coroutine is in the chain ends the whole run. A self
    // that was never set does not count.
    return std::ranges::any_of(_chain, [](Routine::Handle link) {
        const Ref<const Tracked>& self = link.promise().self;
        return self.WasSet() && !self;
    });
}

bool RoutineRun::IsDue(RoutinePhase phase) const {
    if (!_wait || IsOver()) return false;
    if (_wait->_kind == Wait::Kind::PhysicsStep) {
        // The strict comparison keeps a wait begun during a physics step from ending at that same
        // clock value.
        return phase == RoutinePhase::PhysicsStep && State<Clock>().Physics > _deadline;
    }
    if (_wait->_kind == Wait::Kind::EndOfFrame) return phase == RoutinePhase::EndOfFrame;

    const auto& clock = State<Clock>();
    if (phase != RoutinePhase::Frame || clock.Frame == _waitFrame) return false;
    switch (_wait->_kind) {
        case Wait::Kind::GameTime: return clock.Game + kTimeTolerance >= _deadline;
        case Wait::Kind::RealTime: return clock.Real + kTimeTolerance >= _deadline;
        case Wait::Kind::Condition: return _wait->_condition();
        // Frames(3) begun in frame 10 is due in frame 13.
        default: return clock.Frame >= _waitFrame + _wait->_amount;
    }
}

void RoutineRun::Resume() {
    // The wait lives in the coroutine's frame and may die once that resumes, so the pointer must
    // go first. The loop then runs until a new wait is recorded; a finished callee is popped and
    // its caller resumes.
    _wait = nullptr;
    while (!_wait && !IsOver()) {
        const Routine::Handle current = _chain.back();
        current.resume();
        if (current.done()) _chain.pop_back();
    }
    if (_chain.empty()) _routine.await_resume();
}

void RoutineRun::Enter(Routine::Handle callee) {
    callee.promise().run = this;
    _chain.push_back(callee);
}

void RoutineRun::Suspend(const Wait& wait) {
    const auto& clock = State<Clock>();
    _wait = &wait;
    _waitFrame = clock.Frame;
    if (wait._kind == Wait::Kind::PhysicsStep) {
        _deadline = clock.Physics;
    } else {
        _deadline = (wait._kind == Wait::Kind::RealTime ? clock.Real : clock.Game) + wait._amount;
    }
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    RoutineRun& run = *_runs.emplace_back(std::make_unique<RoutineRun>(host, std::move(routine)));
    Guard(typeid(host), [&] { run.Resume(); });
    return RoutineHandle(run);
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    // Runs started during this pass have already taken their first step, so the count is fixed
    // beforehand. Indexing survives growth of the list.
    const std::size_t count = _runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRun& run = *_runs[i];
        try {
            if (run.IsDue(phase)) run.Resume();
        } catch (...) {
            run.Stop();
            ReportUncaught(run.HostType());
        }
    }
}

void RoutineScheduler::Sweep() {
    // Freed only once the list is whole again: the destructor of a routine's local may start another.
    std::vector<std::unique_ptr<RoutineRun>> over;
    for (std::unique_ptr<RoutineRun>& run : _runs) {
        if (run->IsOver()) over.push_back(std::move(run));
    }
    std::erase(_runs, nullptr);
}

}  // namespace engine
