/*
 * Connects co_await to the run that drives a routine: awaiting a routine pushes it on the run's
 * chain, and awaiting a Wait records there what must happen before it resumes.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace engine {

void Routine::await_suspend(Handle caller) const {
    // A callee that has already finished is not entered; the run's loop then simply resumes the
    // caller.
    if (!_handle.done()) caller.promise().run->Enter(_handle);
}

void Routine::await_resume() const {
    if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

bool Wait::await_ready() const {
    return (_kind == Kind::Frames && _amount < 1.0) || (_kind == Kind::Condition && _condition());
}

void Wait::await_suspend(Routine::Handle routine) const { routine.promise().run->Suspend(*this); }

bool RoutineHandle::IsRunning() const { return _run && !_run->IsOver(); }

void RoutineHandle::Stop() {
    if (_run) _run->Stop();
}

Wait RoutineHandle::End() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace engine
